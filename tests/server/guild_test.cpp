/*
 * Checks how guilds are found, founded, joined, changed and shown, and how the master's role falls
 * free. The fixture starts the real client as player A and brings in others with Join; A's answers
 * land in state(), theirs are read from the reply. Set-up that play would take long to reach is
 * written into the database while the server is down, by Furnish, FurnishOther or EditGuilds. The
 * server's ten own guilds serve as the world: their sizes, levels and rules are what the refusals
 * are picked from. The last test uses the guild store alone, without a server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/state/server_clock.h"
#include "drive/account.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/social_records.h"
#include "server/game/game_content.h"
#include "server/game/guilds.h"
#include "server/plain_client.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Player A is the real client; B, C and others speak the protocol by hand, so that they can also forge requests.
class GuildTest : public ServedAccount {
 protected:
  // A is named before any test begins, and Settle lets the answer arrive before state() is read.
  GuildTest() {
    Connect();
    web().SendRequestChangeNickName("Alpha", "C002_C1", {});
    client->Settle();
  }

  struct Other : NumberedClient {
    int64_t Id() const { return client.session.userId; }
  };

  // Joins the server, not a guild: a new player is signed in, past INIT and named. Guilds are
  // joined with ToS_JOIN_GUILD.
  Other Join(const std::string& nickname) {
    Other other{{.client = PlainClient{server->Address()}}};
    EXPECT_TRUE(other.client.SignIn());
    EXPECT_TRUE(other.Ask(ToS_INIT{.lang = "en"}));
    EXPECT_TRUE(other.Ask(ToS_CHANGE_PROFILE{.nickname = nickname, .userpic = "C003_C1"}));
    return other;
  }

  // As the driver's `account` step would, for a player other than A.
  void FurnishOther(const Other& other, std::string_view settings) {
    // The settings are split at spaces: "gold=12000 level=10" sets two things, gold and level.
    // What is not named is not set.
    AccountPreset preset;
    for (const std::string& setting : Split(settings, ' ')) preset.Set(setting);
    WhileDown([&](Database& database, int port) {
      AccountStore accounts(database);
      GuildStore guilds(database);
      GameContent content(Settings(port));
      const OutsideVerifiers verifiers;
      // The preset writes through a call, as a request's handler would have it, so one is built by
      // hand for the other player's account at the test's clock.
      Call call{Account(database, other.Id()), accounts, guilds, content, now, "", verifiers};
      preset.WriteInto(call);
    });
  }

  // The stores live only as long as the edit, and the edit has to save what it changes itself;
  // nothing is written on its behalf.
  void EditGuilds(const std::function<void(GuildStore&, AccountStore&)>& edit) {
    WhileDown([&](Database& database, int) {
      AccountStore accounts(database);
      GuildStore guilds(database);
      edit(guilds, accounts);
    });
  }

  static std::string RefusalOf(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error && error->errorPopup ? error->errorPopup->text : "no refusal: " + reply.body;
  }

  // Asks through A's client, so the outcome depends on A's level. The same list in state() is also
  // filled by the weekly ranking, so read it before the next request.
  std::vector<std::shared_ptr<GuildData>> Search(const std::string& text) {
    web().SendRequestGuildSearch(text, {});
    client->Settle();
    return state().guildSearchList;
  }

  // The search gives each guild whose name holds the text, so the exact name is picked out of the
  // list. Without a match the test fails but goes on with an empty id.
  std::string IdOf(const std::string& name) {
    for (const auto& guild : Search(name)) {
      if (guild->guildName == name) return guild->guildID;
    }
    ADD_FAILURE() << "no guild " << name;
    return {};
  }

  // One that passes every check; each case of a refusal spoils one field.
  static ToS_CREATE_GUILD GoodFounding() {
    // Needs a founder of at least level 3 with 5,000 gold who is in no guild.
    return {.guildName = "Brightway",
            .guildDesc = "Runs every day.\nAll welcome!",
            .guildIcon = "C04",
            .guildType = "OPEN",
            .requireRank = 3,
            .price = "GOLD:5000"};
  }

  // The gold as a fresh INIT tells it, so it is the stored amount and not one remembered by a
  // client. In the form shown below, the part before the comma is GOLD:7000 and the part after its
  // colon 7000. Gives -1 if any of that is missing.
  int GoldOf(Other& other) {
    const auto answer = other.Ask(ToS_INIT{.lang = "en"});
    const std::string* gold = answer ? OrEmpty(answer->C_PlayerDatas).Find("GOLD") : nullptr;
    // "GOLD:7000,CHANGED:0"
    return gold ? ParseNumber<int>(Split(Split(*gold, ',').front(), ':').back()).value_or(-1) : -1;
  }
};

TEST_F(GuildTest, WithoutATextTheSearchSuggestsOpenGuildsWithRoomThatThePlayerMayJoin) {
  // A is a newcomer of level 1: of the server's ten guilds, neither the full one, the closed ones nor those asking
  // for a higher level.
  std::vector<std::string> names;
  // The loop checks the rules guild by guild; the exact list after it also shows that nothing
  // which qualifies was left out.
  for (const auto& guild : Search("")) {
    names.push_back(guild->guildName);
    EXPECT_EQ(guild->joinType, GuildData::kJoinOpen) << guild->guildName;
    EXPECT_LT(guild->GetGuildMemberCount(), GuildData::MAX_GUILD_MEMBER_COUNT) << guild->guildName;
    EXPECT_LE(guild->requireLevel, state().level) << guild->guildName;
  }
  EXPECT_THAT(names, ElementsAre("LeafRunner", "PebblePals"));

  // A higher level opens more of them.
  Furnish("level=12");
  names.clear();
  for (const auto& guild : Search("")) names.push_back(guild->guildName);
  // CoralCrew comes in through the level. VioletVale stays away because it is closed and
  // SkyHoppers because it is full, which no level changes.
  EXPECT_THAT(names, Contains("CoralCrew"));
  EXPECT_THAT(names, Not(Contains("VioletVale")));
  EXPECT_THAT(names, Not(Contains("SkyHoppers")));
}

TEST_F(GuildTest, ATextFindsNamesHoldingItWhateverTheirCaseOrRules) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  // A text search is for looking guilds up, not for joining, so full and closed ones appear too.
  // The letter "e" is in seven of the ten names; SunnyDash, NightOwls and Stormfoot lack it.
  const Case cases[] = {
      {"sky", {"SkyHoppers"}},        // full
      {"  VIOLET ", {"VioletVale"}},  // closed; spaces around are no part of it
      {"Pals", {"PebblePals"}},
      {"e", {"SkyHoppers", "LeafRunner", "CoralCrew", "VioletVale", "PebblePals", "MapleMile", "CreamPuffs"}},
      {"Nobody", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& guild : Search(c.text)) names.push_back(guild->guildName);
    // Both sides are sorted, as the order of the results is not what is tested here.
    std::ranges::sort(names);
    std::vector<std::string> expected = c.names;
    std::ranges::sort(expected);
    EXPECT_EQ(names, expected) << c.text;
  }
}

TEST_F(GuildTest, TheWeeklyListGoesByThisWeeksPlaceAndSharesItBetweenEquals) {
  // A guild's week sum counts only together with the number of the week it was earned in, so both
  // are written below.
  const int week = WeekOf(now);
  Search("");  // The server makes its own guilds on the first look.
  EditGuilds([&](GuildStore& guilds, AccountStore&) {
    const std::pair<std::string_view, int64_t> weekGxp[] = {
        {"SunnyDash", 300}, {"CoralCrew", 500}, {"NightOwls", 300}, {"MapleMile", 100}};
    for (Guild guild : guilds.All()) {
      for (const auto& [name, gxp] : weekGxp) {
        if (guild.name != name) continue;
        guild.week = week;
        guild.weekGxp = gxp;
      }
      // Last week's count nothing now.
      if (guild.name == "PebblePals") {
        // 900 would be the highest of all if the week's number were ignored, so this guild at
        // place 0 shows that it is looked at.
        guild.week = week - 1;
        guild.weekGxp = 900;
      }
      guilds.Save(guild);
    }
  });

  web().SendRequestWeeklyGuildDatas("", {});
  client->Settle();
  std::vector<std::pair<std::string, int>> places;
  for (const auto& guild : state().guildSearchList) places.emplace_back(guild->guildName, guild->weeklyRanking);
  // Guilds without a sum this week are listed too, after those with one.
  ASSERT_THAT(places, SizeIs(10));
  // 500 is first, the two at 300 share place 2, and 100 is fourth, since a shared place uses up
  // the one after it. Which of the equals comes first is left open; the ends of the four are
  // checked below.
  EXPECT_THAT(std::vector(places.begin(), places.begin() + 4),
              testing::UnorderedElementsAre(testing::Pair("CoralCrew", 1), testing::Pair("SunnyDash", 2),
                                            testing::Pair("NightOwls", 2), testing::Pair("MapleMile", 4)));
  for (size_t index = 4; index < places.size(); ++index) EXPECT_EQ(places[index].second, 0) << places[index].first;
  EXPECT_EQ(places[0].first, "CoralCrew");
  EXPECT_EQ(places[3].first, "MapleMile");

  // The server's own guilds stand at levels 1 to 8, from 3 members to 30.
  std::map<std::string, std::pair<int, int>> sizes;
  for (const auto& guild : state().guildSearchList) {
    sizes[guild->guildName] = {guild->guildLevel, guild->GetGuildMemberCount()};
  }
  // The whole map is compared, so a guild too many or too few fails as well as a wrong size.
  EXPECT_EQ(sizes, (std::map<std::string, std::pair<int, int>>{
                       {"SkyHoppers", {8, 30}},
                       {"LeafRunner", {7, 29}},
                       {"SunnyDash", {6, 14}},
                       {"CoralCrew", {5, 9}},
                       {"NightOwls", {4, 6}},
                       {"VioletVale", {5, 7}},
                       {"PebblePals", {1, 3}},
                       {"Stormfoot", {3, 4}},
                       {"MapleMile", {2, 5}},
                       {"CreamPuffs", {1, 3}},
                   }));

  // The same filter as the search.
  web().SendRequestWeeklyGuildDatas("owl", {});
  client->Settle();
  ASSERT_THAT(state().guildSearchList, SizeIs(1));
  // NightOwls is alone in this list but keeps place 2: the place is worked out among all guilds
  // before the filter.
  EXPECT_EQ(state().guildSearchList.front()->weeklyRanking, 2);
}

TEST_F(GuildTest, AGuildsPageShowsItsMembersAndAnUnknownGuildIsRefused) {
  // IdOf runs a search first, so the id is the one the client was given.
  web().SendRequestGuildInfoDetail(IdOf("SkyHoppers"), {});
  client->Settle();
  ASSERT_TRUE(state().searchGuildData);
  const GuildData& guild = *state().searchGuildData;
  EXPECT_EQ(guild.guildName, "SkyHoppers");
  ASSERT_THAT(guild.guildMemberDatas, SizeIs(30));
  ASSERT_TRUE(guild.GetGuildMasterData());
  // The master heads the list, and is the only one of that grade.
  EXPECT_EQ(guild.guildMemberDatas.front()->grade, GuildMemberData::GUILD_GRADE_MASTER);
  EXPECT_EQ(std::ranges::count(guild.guildMemberDatas, GuildMemberData::GUILD_GRADE_MASTER, &GuildMemberData::grade),
            1);
  for (const auto& member : guild.guildMemberDatas) {
    EXPECT_FALSE(member->isQuit);
    EXPECT_FALSE(member->userName.empty());
    EXPECT_GE(member->level, 1);
    // The server's own players come back now and then.
    EXPECT_GT(member->lastConnectSec, now - 2 * kDay);
    EXPECT_LE(member->lastConnectSec, now);
  }

  // A guild that is not there, or never was, is refused with a message rather than answered without a guild.
  Other b = Join("Bravo");
  // A number that no guild has, a text that is no number, nothing at all, and a negative number:
  // each gets the same refusal.
  for (const std::string id : {"999999", "x", "", "-1"}) {
    EXPECT_EQ(RefusalOf(b.Post(ToS_GUILD_INFO_DETAIL{.guildId = id, .infoType = "INQUIRY"})),
              "TEXT_SERVER_UNKNOWN_GUILD")
        << id;
  }
  // Nor has B a guild of its own to look at.
  EXPECT_EQ(RefusalOf(b.Post(ToS_GUILD_INFO_DETAIL{.guildId = "1", .infoType = "SELF"})), "TEXT_SERVER_NO_GUILD");
}

TEST_F(GuildTest, FoundingChecksEverythingBeforeItPaysOnce) {
  Other b = Join("Bravo");
  // Enough for two foundings at 5,000, so that the later refusal of a second guild cannot come
  // from a lack of gold. Level 10 is the edge for the case that asks for 11.
  FurnishOther(b, "gold=12000 level=10");
  struct Case {
    std::string_view what;
    std::function<void(ToS_CREATE_GUILD&)> spoil;
    std::string refusal;
  };
  // Each case sits just past a limit where there is one: 11 characters where SkyHoppers has ten,
  // three lines where the good request has two, level 11 for a founder of level 10. In the broken
  // name, the byte C3 opens a sequence of two bytes and nothing follows it.
  const Case cases[] = {
      {"no name", [](auto& r) { r.guildName = ""; }, "TEXT_SERVER_GUILD_NAME_INVALID"},
      {"11 characters", [](auto& r) { r.guildName = "Elevenchars"; }, "TEXT_SERVER_GUILD_NAME_INVALID"},
      {"a space", [](auto& r) { r.guildName = "Two words"; }, "TEXT_SERVER_GUILD_NAME_INVALID"},
      {"an emoji", [](auto& r) { r.guildName = "Run\xF0\x9F\x8F\x83"; }, "TEXT_SERVER_GUILD_NAME_INVALID"},
      {"broken UTF-8", [](auto& r) { r.guildName = "Run\xC3"; }, "TEXT_SERVER_GUILD_NAME_INVALID"},
      {"a banned word", [](auto& r) { r.guildName = "admin"; }, "TEXT_SERVER_GUILD_NAME_BANNED"},
      {"a taken name", [](auto& r) { r.guildName = "skyhoppers"; }, "TEXT_SERVER_GUILD_NAME_TAKEN"},
      {"no description", [](auto& r) { r.guildDesc = "  "; }, "TEXT_SERVER_GUILD_DESC_INVALID"},
      {"51 characters", [](auto& r) { r.guildDesc = std::string(51, 'a'); }, "TEXT_SERVER_GUILD_DESC_INVALID"},
      {"three lines", [](auto& r) { r.guildDesc = "a\nb\nc"; }, "TEXT_SERVER_GUILD_DESC_INVALID"},
      {"a control character", [](auto& r) { r.guildDesc = "a\x1B"; }, "TEXT_SERVER_GUILD_DESC_INVALID"},
      {"icon F01", [](auto& r) { r.guildIcon = "F01"; }, "TEXT_SERVER_GUILD_SETTING_INVALID"},
      {"icon A06", [](auto& r) { r.guildIcon = "A06"; }, "TEXT_SERVER_GUILD_SETTING_INVALID"},
      {"no join type", [](auto& r) { r.guildType = "PUBLIC"; }, "TEXT_SERVER_GUILD_SETTING_INVALID"},
      {"level 0", [](auto& r) { r.requireRank = 0; }, "TEXT_SERVER_GUILD_SETTING_INVALID"},
      {"above the founder", [](auto& r) { r.requireRank = 11; }, "TEXT_SERVER_GUILD_SETTING_INVALID"},
      {"a stale price", [](auto& r) { r.price = "GOLD:4000"; }, "TEXT_SERVER_GUILD_PRICE_CHANGED"},
  };
  for (const Case& c : cases) {
    // A fresh request each time, so that a case spoils one field and not also those of the cases
    // before.
    ToS_CREATE_GUILD request = GoodFounding();
    c.spoil(request);
    EXPECT_EQ(RefusalOf(b.Post(request)), c.refusal) << c.what;
  }
  // After all the refusals no gold has gone and, as the next line shows, no guild has come of
  // them.
  EXPECT_EQ(GoldOf(b), 12000);
  EXPECT_FALSE(b.Ask(ToS_GUILD_INFO_DETAIL{.infoType = "SELF"}));

  // The one good request pays, and its guild is B's with B as master.
  const auto founded = b.Ask(GoodFounding());
  ASSERT_TRUE(founded && founded->guildInfo);
  EXPECT_EQ(founded->memberGrade, "MASTER");
  EXPECT_EQ(founded->guildInviteCount, 10);
  EXPECT_EQ(founded->guildJoinDate, now);
  EXPECT_EQ(founded->guildInfo->guildName, "Brightway");
  EXPECT_EQ(founded->guildInfo->memberCount, 1);
  // Members are keyed by the player's id as text.
  EXPECT_EQ(OrEmpty(founded->guildInfo->guildMembers).Find(std::to_string(b.Id()))->grade, "MASTER");
  // 12,000 - 5,000.
  EXPECT_EQ(GoldOf(b), 7000);

  // Once only: a second guild, even of another name, is refused and costs nothing; the name is taken.
  ToS_CREATE_GUILD second = GoodFounding();
  // A name still free, so that it is the first guild that gets this refused and not the name. The
  // same request serves Charlie at the end for the same reason.
  second.guildName = "Otherway";
  EXPECT_EQ(RefusalOf(b.Post(second)), "TEXT_SERVER_GUILD_ALREADY");
  EXPECT_EQ(GoldOf(b), 7000);
  Other c = Join("Charlie");
  FurnishOther(c, "gold=9000 level=10");
  ToS_CREATE_GUILD same = GoodFounding();
  // Names are compared without regard to case, for players' guilds as for the server's.
  same.guildName = "BRIGHTWAY";
  EXPECT_EQ(RefusalOf(c.Post(same)), "TEXT_SERVER_GUILD_NAME_TAKEN");
  EXPECT_EQ(GoldOf(c), 9000);
  // Nor can one found without the gold.
  FurnishOther(c, "gold=4999");
  // One gold below the price, with a free name and a sufficient level.
  EXPECT_EQ(RefusalOf(c.Post(second)), "TEXT_SERVER_CANNOT_AFFORD");
}

TEST_F(GuildTest, TheRealClientFoundsAtThePriceThatInitSends) {
  Furnish("gold=6000 level=4");
  ASSERT_TRUE(state().GetGuildPriceData());
  // Copied, as the client's state is filled anew by later answers. The price is sent back just as
  // it came, and the server refuses a founding at any other.
  const PriceData price = *state().GetGuildPriceData();
  EXPECT_EQ(price.priceData, "GOLD:5000");
  // The level asked for may equal the founder's own, here 4.
  web().SendRequestCreateGuild("Moonway", "Night runs.", "E02", "CLOSE", 4, price.priceData, {});
  client->Settle();
  ASSERT_TRUE(state().guildData);
  EXPECT_EQ(state().guildData->guildName, "Moonway");
  EXPECT_EQ(state().guildData->joinType, GuildData::kJoinClosed);
  EXPECT_EQ(state().guildData->requireLevel, 4);
  EXPECT_EQ(state().guildData->guildIcon, "E02");
  EXPECT_TRUE(state().guildData->IsGuildMaster(web().UserID()));
  // 6,000 - 5,000.
  EXPECT_EQ(state().gold, 1000);
  EXPECT_EQ(state().guildInviteCount, 10);

  // What the next sign-in and the term record tell of it.
  SignIn();
  web().SendRefreshTermRecordData({}, {});
  client->Settle();
  ASSERT_TRUE(state().guildData);
  EXPECT_EQ(state().guildData->guildName, "Moonway");
  EXPECT_EQ(state().guildData->GetGuildMemberCount(), 1);
  // The guild's own page is asked for before the description is checked.
  web().SendRequestMyGuildInfo({});
  client->Settle();
  EXPECT_EQ(state().guildData->guildDesc, "Night runs.");
  EXPECT_THAT(Popups(), IsEmpty());
}

// Past January 2038 a date no longer fits 32 bits. The date of joining comes back whole, and donations wait out a day
// from it.
TEST_F(GuildTest, AGuildFoundedAfter2038WaitsADayFromThatDateBeforeDonations) {
  // The wait for donations is worked out in the client, so its calendar has to be in the test's
  // hands as well as the server's `now`.
  Time::SimulateCalendar(Time::UtcNow());
  // 2040-03-01 12:00 at the server's UTC+9.
  now = 25'627 * kDay + 3 * kHour;
  // 25,627 days and 3 hours are 2,214,183,600 seconds, above the 2,147,483,647 that 32 bits hold.
  // This guards the test itself: with a smaller date it would prove nothing.
  ASSERT_GT(now, int64_t{std::numeric_limits<int32_t>::max()});
  Furnish("gold=6000 level=4");
  web().SendRequestCreateGuild("Moonway", "Night runs.", "E02", "CLOSE", 4, "GOLD:5000", {});
  client->Settle();
  ASSERT_TRUE(state().guildData);
  EXPECT_EQ(ToText(state().guildJoinTime, "yyyy-MM-dd HH:mm:ss"), "2040-03-01 12:00:00");
  // The five seconds leave room for real time that may pass between the joining and this check.
  EXPECT_GT(state().GetDonationLimitLeftSec(), kDay - 5);
  EXPECT_LE(state().GetDonationLimitLeftSec(), kDay);

  // A day on, on both clocks; the term record tells the same date.
  now += kDay;
  Time::SimulateCalendar(Time::UtcNow() + std::chrono::days(1));
  web().SendRefreshTermRecordData({}, {});
  client->Settle();
  // The date is still that of the founding, one day behind `now`, though this time the term record
  // brought it.
  EXPECT_EQ(state().guildJoinTime, ServerDateTime(now - kDay));
  EXPECT_EQ(state().GetDonationLimitLeftSec(), 0);
}

TEST_F(GuildTest, JoiningTakesAnOpenGuildWithRoomAtTheLevelOrAnInvitation) {
  Other b = Join("Bravo");
  // Level 12 is above what LeafRunner asks and below MapleMile's 15, so each guild picked next can
  // refuse for one reason of its own.
  FurnishOther(b, "level=12");
  const std::string full = IdOf("SkyHoppers");
  const std::string closed = IdOf("VioletVale");
  const std::string high = IdOf("MapleMile");  // From level 15.
  // 29 of 30 places are taken, so B's joining fills it and Charlie then finds it full.
  const std::string almostFull = IdOf("LeafRunner");
  const std::string small = IdOf("PebblePals");

  EXPECT_EQ(RefusalOf(b.Post(ToS_JOIN_GUILD{.guildId = full})), "TEXT_SERVER_GUILD_FULL");
  EXPECT_EQ(RefusalOf(b.Post(ToS_JOIN_GUILD{.guildId = closed})), "TEXT_SERVER_GUILD_CLOSED");
  EXPECT_EQ(RefusalOf(b.Post(ToS_JOIN_GUILD{.guildId = high})), "TEXT_SERVER_GUILD_LEVEL_LOW");
  EXPECT_EQ(RefusalOf(b.Post(ToS_JOIN_GUILD{.guildId = "424242"})), "TEXT_SERVER_UNKNOWN_GUILD");
  // Refused, B is in no guild and each guild has the members it had.
  const auto membersOf = [&](Other& asker, const std::string& id) {
    // Asks for the page anew, so the count is the server's present one; -1 stands for no answer.
    const auto page = asker.Ask(ToS_GUILD_INFO_DETAIL{.guildId = id, .infoType = "INQUIRY"});
    return page && page->guildInfo ? page->guildInfo->memberCount : -1;
  };
  const auto gradeOf = [](Other& player) {
    const auto init = player.Ask(ToS_INIT{.lang = "en"});
    // An empty grade means no guild, so a missing answer gets a text of its own and cannot pass
    // for that.
    return init ? init->memberGrade : "no answer";
  };
  EXPECT_EQ(gradeOf(b), "");
  EXPECT_EQ(membersOf(b, full), 30);
  EXPECT_EQ(membersOf(b, closed), 7);
  EXPECT_EQ(membersOf(b, high), 5);

  // The 30th place goes to B, as an associate from now.
  const auto joined = b.Ask(ToS_JOIN_GUILD{.guildId = almostFull});
  ASSERT_TRUE(joined && joined->guildInfo);
  EXPECT_EQ(joined->memberGrade, "ASSOCIATE");
  EXPECT_EQ(joined->guildJoinDate, now);
  EXPECT_EQ(joined->guildInfo->memberCount, 30);
  EXPECT_EQ(OrEmpty(joined->guildInfo->guildMembers).Find(std::to_string(b.Id()))->nickname, "Bravo");
  // A second guild is refused, and so is the first once full.
  EXPECT_EQ(RefusalOf(b.Post(ToS_JOIN_GUILD{.guildId = small})), "TEXT_SERVER_GUILD_ALREADY");
  // The refused guild still has its three members and B keeps its grade in the first one.
  EXPECT_EQ(membersOf(b, small), 3);
  EXPECT_EQ(gradeOf(b), "ASSOCIATE");
  const auto own = b.Ask(ToS_GUILD_INFO_DETAIL{.infoType = "SELF"});
  ASSERT_TRUE(own && own->guildInfo);
  EXPECT_EQ(own->guildInfo->guildName, "LeafRunner");
  Other c = Join("Charlie");
  EXPECT_EQ(RefusalOf(c.Post(ToS_JOIN_GUILD{.guildId = almostFull})), "TEXT_SERVER_GUILD_FULL");
  const auto page = c.Ask(ToS_GUILD_INFO_DETAIL{.guildId = almostFull, .infoType = "INQUIRY"});
  ASSERT_TRUE(page && page->guildInfo);
  EXPECT_EQ(page->guildInfo->memberCount, 30);

  // A waiting invitation opens a closed guild whatever the level, and is used up; a lapsed one does not.
  const int64_t closedId = std::stoll(closed);
  const int64_t highId = std::stoll(high);
  EditGuilds([&](GuildStore&, AccountStore& accounts) {
    Account account = *accounts.Find(c.Id());
    GuildMembership membership = account.Load<GuildMembership>();
    // The first invitation is exactly as old as one may get and has lapsed; the second has 60
    // seconds left. So the limit itself already counts as too old.
    membership.invitations = {{.guild = highId, .from = 1, .sentAt = now - kGuildInvitationSeconds},
                              {.guild = closedId, .from = 1, .sentAt = now - kGuildInvitationSeconds + 60}};
    account.Save(membership);
  });
  // The lapsed invitation does nothing, so the usual rules apply and Charlie's level is too low
  // for MapleMile.
  EXPECT_EQ(RefusalOf(c.Post(ToS_JOIN_GUILD{.guildId = high})), "TEXT_SERVER_GUILD_LEVEL_LOW");
  const auto invited = c.Ask(ToS_JOIN_GUILD{.guildId = closed});
  ASSERT_TRUE(invited && invited->guildInfo);
  EXPECT_EQ(invited->guildInfo->guildName, "VioletVale");
  EditGuilds([&](GuildStore&, AccountStore& accounts) {
    // Joining clears the list: the invitation that was used and the lapsed one are both gone.
    EXPECT_THAT(accounts.Find(c.Id())->Load<GuildMembership>().invitations, IsEmpty());
  });
}

TEST_F(GuildTest, OnlyASubmasterChangesTheSettingsAndOnlyWithSoundOnes) {
  // Level 8 is the highest the guild may later ask for, as its master can't ask for more than
  // their own level.
  Furnish("gold=6000 level=8");
  web().SendRequestCreateGuild("Hilltop", "Up we go.", "A02", "OPEN", 1, "GOLD:5000", {});
  client->Settle();
  ASSERT_TRUE(state().guildData);
  const std::string id = state().guildData->guildID;
  Other b = Join("Bravo");
  // Bravo joins without being furnished, which works because the guild is open from level 1.
  ASSERT_TRUE(b.Ask(ToS_JOIN_GUILD{.guildId = id}));

  // An associate may not; nor may anyone for a guild not theirs.
  const ToS_CHANGE_GUILD_INFO change{.guildId = id, .guildDesc = "Down we go.", .guildType = "CLOSE", .requireRank = 1};
  EXPECT_EQ(RefusalOf(b.Post(change)), "TEXT_SERVER_GUILD_GRADE_LOW");
  ToS_CHANGE_GUILD_INFO elsewhere = change;
  // Charlie is in no guild, so the refusal is about membership and comes without looking at any
  // grade.
  elsewhere.guildId = IdOf("PebblePals");
  Other c = Join("Charlie");
  EXPECT_EQ(RefusalOf(c.Post(elsewhere)), "TEXT_SERVER_NO_GUILD");

  // The master: bad values change nothing, good ones all of it.
  web().SendRequestChangeGuildInfo(id, "", "CLOSE", 3, {});
  web().SendRequestChangeGuildInfo(id, "Fine words.", "CLOSE", 9, {});
  client->Settle(2);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_GUILD_DESC_INVALID", "popup TEXT_SERVER_GUILD_SETTING_INVALID"));
  // Read from the server again, so that the check is on what is stored and not on what the client
  // still shows.
  web().SendRequestMyGuildInfo({});
  client->Settle();
  EXPECT_EQ(state().guildData->guildDesc, "Up we go.");
  EXPECT_EQ(state().guildData->joinType, GuildData::kJoinOpen);

  web().SendRequestChangeGuildInfo(id, "Down we go.", "CLOSE", 8, {});
  client->Settle();
  EXPECT_EQ(state().guildData->guildDesc, "Down we go.");
  EXPECT_EQ(state().guildData->joinType, GuildData::kJoinClosed);
  EXPECT_EQ(state().guildData->requireLevel, 8);
  // Charlie's level is too low as well, but a closed guild is refused for being closed first.
  EXPECT_EQ(RefusalOf(c.Post(ToS_JOIN_GUILD{.guildId = id})), "TEXT_SERVER_GUILD_CLOSED");
}

TEST_F(GuildTest, EveryRecordOfAMemberCarriesTheGuild) {
  Furnish("gold=6000 level=5");
  web().SendRequestCreateGuild("Marks", "Marked runners.", "B03", "OPEN", 1, "GOLD:5000", {});
  client->Settle();
  Other b = Join("Bravo");

  // Another's view of A's profile.
  const auto profile = b.Ask(ToS_USERINFO_DETAIL{.infoType = "GUILD", .reqUserId = web().UserID()});
  ASSERT_TRUE(profile && profile->userInfo);
  // The guild travels in the profile's loose text fields, under keys of its own, rather than in a
  // record.
  const TextMap<std::string>& marks = OrEmpty(profile->userInfo->ext);
  EXPECT_EQ(marks.ValueOr("GDNAME"), "Marks");
  EXPECT_EQ(marks.ValueOr("GDGRADE"), "MASTER");
  EXPECT_EQ(marks.ValueOr("GDICON"), "B03");
  EXPECT_EQ(marks.ValueOr("GDID"), state().guildData->guildID);
  // One of the server's players in a guild of the server's.
  web().SendRequestGuildInfoDetail(IdOf("SkyHoppers"), {});
  client->Settle();
  // The last of the list, as the first would be the master; hence the grade ASSOCIATE below.
  const std::string serverMember = state().searchGuildData->guildMemberDatas.back()->userID;
  const auto theirs = b.Ask(ToS_USERINFO_DETAIL{.infoType = "GUILD", .reqUserId = serverMember});
  ASSERT_TRUE(theirs && theirs->userInfo);
  EXPECT_EQ(OrEmpty(theirs->userInfo->ext).ValueOr("GDNAME"), "SkyHoppers");
  EXPECT_EQ(OrEmpty(theirs->userInfo->ext).ValueOr("GDGRADE"), "ASSOCIATE");
  // B has none.
  const auto bs = b.Ask(ToS_USERINFO_DETAIL{.infoType = "GUILD", .reqUserId = std::to_string(b.Id())});
  ASSERT_TRUE(bs && bs->userInfo);
  // Someone without a guild has no such key at all, not an empty one.
  EXPECT_FALSE(OrEmpty(bs->userInfo->ext).Find("GDNAME"));

  // The term record brings A's guild, the sign-in A's grade.
  const auto term = b.Ask(ToS_REFRESH_TERMRECORD{});
  ASSERT_TRUE(term);
  // Bravo's record has no guild, so the one in A's below is A's own and not something sent to
  // everybody.
  EXPECT_FALSE(term->guildInfo);
  web().SendRefreshTermRecordData({}, {});
  client->Settle();
  ASSERT_TRUE(state().guildData);
  EXPECT_EQ(state().guildData->guildName, "Marks");

  // The top 100 lists guilds by their experience.
  web().SendRequestTop100({});
  client->Settle();
  // The server's ten and the one founded above.
  ASSERT_THAT(state().top100GuildDatas, SizeIs(11));
  // From most to least; equal neighbours are allowed.
  EXPECT_TRUE(std::ranges::is_sorted(state().top100GuildDatas, std::greater{}, &GuildData::gxp));
}

// Seven days without a command from the master free the role, for one member only. Bravo founds
// and stays away, A joins, then Charlie; the clock is not moved between the two joinings, so their
// dates don't tell them apart.
TEST_F(GuildTest, TheMastersRoleIsFreeToTheNextMemberAfterAWeekAway) {
  Other b = Join("Bravo");
  FurnishOther(b, "gold=6000 level=5");
  const auto founded = b.Ask(GoodFounding());
  ASSERT_TRUE(founded && founded->guildInfo);
  Furnish("level=5");
  web().SendRequestJoinGuild(founded->guildInfo->guildId, {});
  client->Settle();
  Other c = Join("Charlie");
  FurnishOther(c, "level=5");
  ASSERT_TRUE(c.Ask(ToS_JOIN_GUILD{.guildId = founded->guildInfo->guildId}));

  // Six days on, the master is still about.
  now += 6 * kDay;
  SignIn();
  // A signing in doesn't count for the master; only the master's own commands do.
  EXPECT_FALSE(state().isTakeGuildMaster);
  // A day later it is free, to A who joined first, not to C.
  now += kDay;
  SignIn();
  EXPECT_TRUE(state().isTakeGuildMaster);
  const auto init = c.Ask(ToS_INIT{.lang = "en"});
  ASSERT_TRUE(init);
  // Charlie asks at the same time as A and is not offered the role.
  EXPECT_FALSE(init->takeGuildMaster);
  EXPECT_EQ(init->memberGrade, "ASSOCIATE");
  EXPECT_EQ(init->guildInviteCount, 10);
  // One command of the master's and it is not.
  ASSERT_TRUE(b.Ask(ToS_GUILD_INFO_DETAIL{.guildId = founded->guildInfo->guildId, .infoType = "SELF"}));
  SignIn();
  EXPECT_FALSE(state().isTakeGuildMaster);
}

// Notices wait in the store until they are delivered or dropped, so a request that fails can drop
// what it had posted. The second half checks what dissolving a guild leaves behind.
TEST(GuildStoreTest, NoticesReachTheSinkOnlyWhenDelivered) {
  TemporaryFolder folder;
  Database database(folder.GetPath() / "guilds.sqlite");
  GuildStore guilds(database);
  std::vector<std::string> heard;
  // Appends over all deliveries, so a notice that was delivered twice would show up twice.
  guilds.SetNoticeSink([&](const std::vector<GuildNotice>& notices) {
    for (const GuildNotice& notice : notices) heard.push_back(notice.kind);
  });
  guilds.Post({.guild = 1, .kind = "GuildJoin"});
  // Takes away only what was posted before it; the two posted after are heard in their order.
  guilds.DropNotices();
  guilds.Post({.guild = 1, .kind = "JOIN"});
  guilds.Post({.guild = 1, .kind = "GuildLeave"});
  guilds.DeliverNotices();
  // Finds nothing left, since the first delivery emptied the queue.
  guilds.DeliverNotices();
  EXPECT_THAT(heard, ElementsAre("JOIN", "GuildLeave"));

  // A dissolved guild's name is free, its documents gone and its id never given again.
  const std::optional<Guild> first = guilds.Create("Name");
  ASSERT_TRUE(first);
  // Differs from the first only in case, so it counts as taken.
  EXPECT_FALSE(guilds.Create("NAME"));
  // A document kept beside the guild under its id. It is there to show, at the end, that
  // dissolving removes such parts too.
  guilds.SavePart(first->id, GuildMembership{.guild = 7});
  guilds.Dissolve(first->id);
  EXPECT_FALSE(guilds.Find(first->id));
  const std::optional<Guild> second = guilds.Create("name");
  ASSERT_TRUE(second);
  // The freed name may be used again but the id may not, so whatever still holds the old id never
  // points to the new guild.
  EXPECT_GT(second->id, first->id);
  EXPECT_FALSE(guilds.FindPart<GuildMembership>(first->id));
}

}  // namespace
}  // namespace tambrel::server
