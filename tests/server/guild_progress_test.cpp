/*
 * Runs guild progress end to end against a local server: guilds earn from runs, donations,
 * missions and terms, spend on scrolls and fairies, and are told of places and levels. A test
 * makes players with Newcomer, founds a guild with Found, lets others Join, then sends requests
 * whose answers or refusals it checks. Two things are shared by all steps: the clock `now`, which
 * tests move by hand, and the database, which WhileDown edits between stopping the server and
 * starting it again. Guild coin and experience are mostly set there directly, so that each later
 * sum starts from a known number.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/social_records.h"
#include "records/tables/parsing.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/guild_experience.h"
#include "server/game/guild_fairies.h"
#include "server/game/guilds.h"
#include "server/game/purse.h"
#include "server/plain_client.h"
#include "support/served_account.h"
#include "support/start_again.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Every player speaks the protocol by hand, so that each can also forge a request.
class GuildProgressTest : public ServedAccount {
 protected:
  GuildProgressTest() { Connect(); }

  // Ask here hides the one of NumberedClient, whose callers have to test for an answer; with this
  // one a refusal already fails the test. A request that is meant to be refused goes through Post
  // and RefusalOf instead.
  struct Player : NumberedClient {
    // The setting that INIT marks as selected, sent along with each run. It stays empty if INIT
    // brings none.
    P_PlaySetting team;

    // Answered, or the test fails.
    template <class Request>
    AnswerTo<Request> Ask(const Request& request) {
      // Posted rather than asked, so that the raw body is still at hand for the failure message
      // when it doesn't parse as the expected answer.
      const WebReply reply = Post(request);
      std::optional<AnswerTo<Request>> answer = AnswerIn<AnswerTo<Request>>(reply, WebCommand<Request>::kAnswerName);
      // An EXPECT, since ASSERT_TRUE returns without a value and would not compile here. The
      // caller goes on with an empty answer, and its own ASSERTs on the optional fields stop the
      // test.
      EXPECT_TRUE(answer) << WebCommand<Request>::kRequestName << ": " << reply.body;
      return answer.value_or(AnswerTo<Request>{});
    }
    int64_t Id() const { return client.session.userId; }
  };

  // The order is that of a real start: sign in, INIT, then the name. The player is handed back by
  // value, so a test may keep it in a local or in a vector.
  Player Newcomer(const std::string& nickname) {
    Player player{{.client = PlainClient{server->Address()}}};
    EXPECT_TRUE(player.client.SignIn());
    const auto init = player.Ask(ToS_INIT{.lang = "en"});
    if (init.playSetting) player.team = init.playSetting->at(init.selectPlaySetting);
    player.Ask(ToS_CHANGE_PROFILE{.nickname = nickname, .userpic = "C003_C1"});
    return player;
  }

  // Changes the store while the server is down; every player plays on afterwards.
  void WhileDown(const std::function<void(Database&)>& edit) {
    // Read before the reset, which destroys the server. The players hold the address they were
    // made with, so the server has to come back on this same port for them to play on.
    const int port = server->Port();
    server.reset();
    {
      // The inner scope closes the database before the server opens the same file again.
      Database database(folder.GetPath() / "accounts.sqlite");
      edit(database);
    }
    StartAgainOnItsPort(server, Settings(port));
  }
  // Loads the guild, lets the caller change it and saves it whole. The ASSERT leaves only the
  // inner function, so the server is started again even when the guild is not found.
  void EditGuild(const std::string& guildId, const std::function<void(Guild&)>& edit) {
    WhileDown([&](Database& database) {
      GuildStore guilds(database);
      std::optional<Guild> guild = guilds.Find(std::stoll(guildId));
      ASSERT_TRUE(guild);
      edit(*guild);
      guilds.Save(*guild);
    });
  }
  // Sets the number of cards rather than adding to it; the rest of the collection is kept as
  // loaded.
  void GiveCards(const Player& player, const std::string& objectId, int cards) {
    WhileDown([&](Database& database) {
      Account account(database, player.Id());
      Collection collection = account.Load<Collection>();
      collection.holdings[objectId].cards = cards;
      account.Save(collection);
    });
  }

  // A guild of the master's, founded at the price that INIT shows.
  std::string Found(Player& master, const std::string& name) {
    // The gold has to be there before the request, since founding takes its price from the
    // master's own purse.
    WhileDown([&](Database& database) {
      Account account(database, master.Id());
      Purse::Wallet wallet = account.Load<Purse::Wallet>();
      wallet.balances["GOLD"] = 10'000;
      account.Save(wallet);
    });
    // Open and from level 1, so that any newcomer can Join without an invitation.
    const auto founded = master.Ask(ToS_CREATE_GUILD{.guildName = name,
                                                     .guildDesc = "We run.",
                                                     .guildIcon = "A01",
                                                     .guildType = "OPEN",
                                                     .requireRank = 1,
                                                     .price = std::string(kFoundingPrice)});
    // Empty when the founding failed. EditGuild then throws from std::stoll, which the test
    // framework reports as a failure too.
    return founded.guildInfo ? founded.guildInfo->guildId : "";
  }
  void Join(Player& player, const std::string& guildId) { player.Ask(ToS_JOIN_GUILD{.guildId = guildId}); }

  // The player's own guild as the server tells it now. Without one this is an empty record, whose
  // optional fields are unset.
  P_GuildInfoData Info(Player& player) {
    return player.Ask(ToS_GUILD_INFO_DETAIL{.infoType = "SELF"}).guildInfo.value_or(P_GuildInfoData{});
  }
  ToC_GUILD_FAIRY_INFO Fairies(Player& player) { return player.Ask(ToS_GUILD_FAIRY_INFO{}); }

  // One whole run: the start has to come before the finish. The counters are what missions count;
  // a run without them still brings the guild 20 experience, so two runs make 40.
  void Run(Player& player, const TextMap<int64_t>& counters = {}) {
    player.Ask(ToS_PLAY_GAME{.stage = 1, .playSetting = player.team});
    player.Ask(ToS_FINISH_GAME{.playScore = 1'000, .playData = counters});
  }

  // Without a refusal this gives a text that no expected code equals and that shows the reply.
  // Tests that accept any refusal check that the text doesn't start with "no refusal".
  static std::string RefusalOf(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error && error->errorPopup ? error->errorPopup->text : "no refusal: " + reply.body;
  }
};

// A purchase repeats the price and the count of scrolls already bought today, and both must match
// what the server has. The three of a day cost 300, 600 and 1,000 guild coin.
TEST_F(GuildProgressTest, AScrollIsSoldToSubmastersAtTodaysCountAndPriceForGuildCoin) {
  Player master = Newcomer("Master");
  Player associate = Newcomer("Newbie");
  const std::string guildId = Found(master, "Scrolls");
  Join(associate, guildId);
  EditGuild(guildId, [](Guild& guild) { guild.gcoin = 1'000; });

  const auto refusalOf = [&](Player& player, const std::string& price, int count) {
    return RefusalOf(player.Post(ToS_PURCHASE_GUILD_SCROLL{.price = price, .purchaseCount = count}));
  };
  // Price and count are right here, so the grade alone is left as the reason for the refusal.
  EXPECT_THAT(refusalOf(associate, "GCOIN:300", 0), Not(StartsWith("no refusal")));
  // Right would be GCOIN:300 at count 0. The first request is the second scroll's pair before any
  // is bought, the next has only the price wrong, the last only the currency.
  EXPECT_EQ(refusalOf(master, "GCOIN:600", 1), "TEXT_SERVER_GUILD_SCROLL_STALE");
  EXPECT_EQ(refusalOf(master, "GCOIN:600", 0), "TEXT_SERVER_GUILD_SCROLL_STALE");
  EXPECT_EQ(refusalOf(master, "GOLD:300", 0), "TEXT_SERVER_GUILD_SCROLL_STALE");
  EXPECT_EQ(Info(master).gcoin, 1'000);

  const auto first = master.Ask(ToS_PURCHASE_GUILD_SCROLL{.price = "GCOIN:300", .purchaseCount = 0});
  // The kind of mission may differ, so only the form is checked: a kind in capitals, then the
  // number 1 for the guild's first mission.
  EXPECT_THAT(first.guildMissionId, testing::MatchesRegex("GM_[A-Z]+:1"));
  EXPECT_EQ(first.missionPurchaseCount, 1);
  ASSERT_TRUE(first.guildInfo && first.guildInfo->guildMissionDatas);
  EXPECT_EQ(first.guildInfo->gcoin, 700);
  const P_Mission* mission = first.guildInfo->guildMissionDatas->Find(first.guildMissionId);
  ASSERT_TRUE(mission);
  // Exactly three days, as the purchase and the answer fall on the same `now`.
  EXPECT_EQ(mission->leftSec, 3 * kDay);
  EXPECT_EQ(mission->prog, 0);
  EXPECT_GT(mission->goal, 0);
  EXPECT_THAT(mission->reward, testing::HasSubstr("GXP:"));

  // Takes the 700 left down to 100.
  master.Ask(ToS_PURCHASE_GUILD_SCROLL{.price = "GCOIN:600", .purchaseCount = 1});
  // 100 left for a scroll of 1,000.
  EXPECT_EQ(refusalOf(master, "GCOIN:1000", 2), "TEXT_SERVER_GUILD_COIN_SHORT");
  EXPECT_EQ(Info(master).gcoin, 100);
  EditGuild(guildId, [](Guild& guild) { guild.gcoin = 5'000; });
  const auto third = master.Ask(ToS_PURCHASE_GUILD_SCROLL{.price = "GCOIN:1000", .purchaseCount = 2});
  ASSERT_TRUE(third.guildInfo && third.guildInfo->guildMissionDatas);
  // The missions run side by side: buying the third leaves the first two in place.
  EXPECT_THAT(*third.guildInfo->guildMissionDatas, SizeIs(3));
  // The treasury still holds 5,000 - 1,000 = 4,000, so it is the count that refuses a fourth
  // scroll, not the coin.
  EXPECT_EQ(refusalOf(master, "GCOIN:1000", 3), "TEXT_SERVER_GUILD_SCROLL_SOLD_OUT");
  const auto page = master.Ask(ToS_GUILD_INFO_DETAIL{.infoType = "SELF"});
  EXPECT_EQ(page.missionPurchaseCount, 3);
  ASSERT_TRUE(page.guildInfo);
  EXPECT_EQ(page.guildInfo->gcoin, 4'000);

  // A new day sells three more, at the first price again.
  now += kDay;
  EXPECT_EQ(master.Ask(ToS_PURCHASE_GUILD_SCROLL{.price = "GCOIN:300", .purchaseCount = 0}).missionPurchaseCount, 1);
}

// Four of five members fill one mission in unequal parts, then all five collect. What each
// receives also goes to the guild, so the guild's total shows every payment.
TEST_F(GuildProgressTest, AReachedMissionPaysEachMemberOnceAndTheBestThreeTwice) {
  Player master = Newcomer("Master");
  std::vector<Player> members;
  // All are in the vector before pointers into it are taken below; a later push_back could move
  // the players and leave those pointers dangling.
  for (const char* name : {"Bravo", "Charlie", "Delta", "Echo"}) members.push_back(Newcomer(name));
  const std::string guildId = Found(master, "Goals");
  for (Player& member : members) Join(member, guildId);
  // The price of one scroll exactly, set over whatever the guild had.
  EditGuild(guildId, [](Guild& guild) { guild.gcoin = 300; });
  const auto bought = master.Ask(ToS_PURCHASE_GUILD_SCROLL{.price = "GCOIN:300", .purchaseCount = 0});
  const std::string key = bought.guildMissionId;
  ASSERT_TRUE(bought.guildInfo && bought.guildInfo->guildMissionDatas);
  ASSERT_TRUE(bought.guildInfo->guildMissionDatas->Find(key));
  const P_Mission mission = *bought.guildInfo->guildMissionDatas->Find(key);
  // The kinds are named for their counters.
  const std::string counter = Split(Split(key, ':')[0], '_')[1];

  // Shares of 40, 25, 25 and 10 in a hundred, which together reach the goal; Echo gives nothing.
  Player* const givers[] = {&master, &members[0], &members[1], &members[2]};
  // Each share is rounded down, so the four reach the goal only if it is a multiple of 20. A goal
  // of 200 gives 80, 50, 50 and 20, which is all of it; a goal of 30 would give 12, 7, 7 and 3,
  // one short.
  const int shares[] = {40, 25, 25, 10};
  for (int index = 0; index < 3; ++index) Run(*givers[index], {{counter, mission.goal * shares[index] / 100}});
  // Three shares make 90 in a hundred, so the reward is still held back. The last giver's run
  // below closes the gap.
  EXPECT_EQ(RefusalOf(master.Post(ToS_RECEIVE_GUILD_MISSION_REWARD{.missionId = key})),
            "TEXT_SERVER_GUILD_MISSION_NOT_REACHED");
  Run(*givers[3], {{counter, mission.goal * shares[3] / 100}});

  // Asked by Echo, who gave nothing: such a member may read the list but is not on it, hence four
  // entries for five members.
  const auto detail = members[3].Ask(ToS_GUILD_MISSION_DETAIL{.missionId = key});
  ASSERT_TRUE(detail.missionContributionDatas);
  EXPECT_THAT(*detail.missionContributionDatas, SizeIs(4));
  for (int index = 0; index < 4; ++index) {
    const P_GuildMemberData* entry = detail.missionContributionDatas->Find(std::to_string(givers[index]->Id()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->contribution, mission.goal * shares[index] / 100);
  }

  // The amounts are read from the mission itself, as its reward depends on which kind was sold.
  const int64_t gxp = Util::ParseLong(Util::StringToDictionary(mission.reward).ValueOr("GXP"));
  const int64_t gcoin = Util::ParseLong(Util::StringToDictionary(mission.reward).ValueOr("GCOIN"));
  // The 40 and both 25s are the best three and receive double. The 10 is fourth and receives once,
  // and so does Echo without having given anything.
  const struct {
    Player* member;
    int factor;
  } receivers[] = {{givers[0], 2}, {givers[1], 2}, {givers[2], 2}, {givers[3], 1}, {&members[3], 1}};
  // Taken before the first member collects, so that only the rewards lie between this and the
  // later totals.
  const int64_t guildGxp = Info(master).gxp;
  for (const auto& [member, factor] : receivers) {
    const auto received = member->Ask(ToS_RECEIVE_GUILD_MISSION_REWARD{.missionId = key});
    EXPECT_THAT(received.result, testing::Optional(ElementsAre(fmt::format("GXP:{}", gxp * factor),
                                                               fmt::format("GCOIN:{}", gcoin * factor))));
    ASSERT_TRUE(received.guildInfo && received.guildInfo->guildMissionDatas);
    // The mark is the receiver's own: the next member in the loop can still collect from the same
    // mission.
    EXPECT_THAT(received.guildInfo->guildMissionDatas->Find(key)->reward, testing::EndsWith(";COMPLETE"));
  }
  // The factors add up: 2 + 2 + 2 + 1 + 1 = 8.
  EXPECT_EQ(Info(master).gxp, guildGxp + gxp * 8);

  EXPECT_EQ(RefusalOf(master.Post(ToS_RECEIVE_GUILD_MISSION_REWARD{.missionId = key})),
            "TEXT_SERVER_GUILD_MISSION_RECEIVED");
  EXPECT_EQ(Info(master).gxp, guildGxp + gxp * 8);
  // Well formed, but no mission of this guild has that key.
  EXPECT_EQ(RefusalOf(master.Post(ToS_RECEIVE_GUILD_MISSION_REWARD{.missionId = "GM_STAR:99"})),
            "TEXT_SERVER_GUILD_MISSION_UNKNOWN");
}

// The donor has 12 cards, two more than a day allows. That lets the daily limit be met first with
// cards to spare, and the stock run short on the day after.
TEST_F(GuildProgressTest, CardsAreDonatedUpToTenADayFromTheOwnStockOnceADayHasPassedSinceJoining) {
  Player master = Newcomer("Master");
  Player donor = Newcomer("Donor");
  const std::string guildId = Found(master, "Fairies");
  Join(donor, guildId);

  const auto fairies = Fairies(donor);
  ASSERT_TRUE(fairies.guildFairyData && fairies.donCardData);
  ASSERT_THAT(*fairies.guildFairyData, SizeIs(GuildFairies::kFairyCount));
  ASSERT_THAT(*fairies.donCardData, SizeIs(GuildFairies::kFairyCount));
  // Both lists go in the same order of cards, so an index, and front() further down, means the
  // same card in either.
  for (size_t index = 0; index < fairies.guildFairyData->size(); ++index) {
    EXPECT_EQ((*fairies.guildFairyData)[index].level, 1);
    EXPECT_EQ((*fairies.donCardData)[index].cardId, (*fairies.guildFairyData)[index].cardId);
    EXPECT_EQ((*fairies.donCardData)[index].donCardCount, 0);
  }
  const std::string card = fairies.guildFairyData->front().cardId;
  GiveCards(donor, card, 12);

  const auto refusalOf = [&](const std::string& cardId, int count) {
    return RefusalOf(donor.Post(ToS_GUILD_DONATION_CARD{.cardId = cardId, .cardCount = count}));
  };
  // The count and the stock are fine, so only the day of waiting stands in the way. Exactly one
  // day after joining is already enough, as the next step shows.
  EXPECT_EQ(refusalOf(card, 3), "TEXT_SERVER_DONATION_LOCKED");
  now += kDay;
  // Eleven are in stock, yet over the limit of ten: the limit is what refuses, not the stock.
  EXPECT_EQ(refusalOf(card, 11), "TEXT_SERVER_DONATION_COUNT");
  EXPECT_EQ(refusalOf(card, 0), "TEXT_SERVER_DONATION_COUNT");
  EXPECT_EQ(refusalOf("C999", 1), "TEXT_SERVER_DONATION_UNKNOWN_CARD");

  const auto donated = donor.Ask(ToS_GUILD_DONATION_CARD{.cardId = card, .cardCount = 3});
  // A card is worth 10 guild experience and 5 guild coin, so three make 30 and 15. The donor's own
  // experience also rises by 30.
  EXPECT_THAT(donated.result, testing::Optional(ElementsAre("GXP:30", "GCOIN:15")));
  ASSERT_TRUE(donated.C_PlayerDatas);
  EXPECT_THAT(donated.C_PlayerDatas->ValueOr("EXP"), testing::HasSubstr("CHANGED:30"));
  ASSERT_TRUE(donated.donCardData);
  EXPECT_EQ(donated.donCardData->front().donCardCount, 3);
  ASSERT_TRUE(donated.guildInfo);
  EXPECT_EQ(donated.guildInfo->gxp, 30);
  EXPECT_EQ(donated.guildInfo->gcoin, 15);

  // Seven more are all that today allows; nine are left.
  EXPECT_EQ(refusalOf(card, 8), "TEXT_SERVER_DONATION_COUNT");
  donor.Ask(ToS_GUILD_DONATION_CARD{.cardId = card, .cardCount = 7});
  // 3 + 7 = 10 fills the day, so even one more card is refused although two are left.
  EXPECT_EQ(refusalOf(card, 1), "TEXT_SERVER_DONATION_COUNT");
  now += kDay;
  // Three would fit in the new day, but only 12 - 10 = 2 are in stock.
  EXPECT_EQ(refusalOf(card, 3), "TEXT_SERVER_DONATION_CARDS_SHORT");

  const auto after = Fairies(donor);
  ASSERT_TRUE(after.guildFairyData && after.donCardData);
  // The fairy keeps the cards of all days, while the donor's count starts from 0 each day.
  EXPECT_EQ(after.guildFairyData->front().count, 10);
  EXPECT_EQ(after.donCardData->front().donCardCount, 0);
  const P_GuildInfoData guild = Info(master);
  // Ten cards at 10 each. The member's own record below carries the same 100 and the 50 coin that
  // came with it.
  EXPECT_EQ(guild.gxp, 100);
  ASSERT_TRUE(guild.guildMembers);
  const P_GuildMemberData* member = guild.guildMembers->Find(std::to_string(donor.Id()));
  ASSERT_TRUE(member);
  EXPECT_EQ(member->totDonCard, 10);
  EXPECT_EQ(member->gxp, 100);
  EXPECT_EQ(member->gcoin, 50);
}

// A rise needs the grade, the current price, a guild level above the fairy's, and enough cards.
// The test clears these one at a time, so that each refusal has its own cause.
TEST_F(GuildProgressTest, AFairyRisesForItsPriceOnceItsCardsHaveComeAndWhileBelowTheGuildsLevel) {
  Player master = Newcomer("Master");
  Player associate = Newcomer("Newbie");
  const std::string guildId = Found(master, "Levels");
  Join(associate, guildId);
  const std::string card = Fairies(master).guildFairyData->front().cardId;
  GiveCards(master, card, 10);
  // The master waits out the first day like any member, counted from the founding.
  now += kDay;
  master.Ask(ToS_GUILD_DONATION_CARD{.cardId = card, .cardCount = 10});
  // Replaces the 50 coin that the donation brought, so that the sum after the rise is exact.
  EditGuild(guildId, [](Guild& guild) { guild.gcoin = 1'000; });

  const auto refusalOf = [&](Player& player, const std::string& price) {
    return RefusalOf(player.Post(ToS_GUILD_FAIRY_LEVELUP{.fairyNum = 1, .priceData = price}));
  };
  EXPECT_THAT(refusalOf(associate, "GCOIN:300"), Not(StartsWith("no refusal")));
  EXPECT_EQ(refusalOf(master, "GCOIN:600"), "TEXT_SERVER_FAIRY_PRICE_STALE");
  // A guild of level 1 holds its fairies at level 1.
  EXPECT_EQ(refusalOf(master, "GCOIN:300"), "TEXT_SERVER_FAIRY_GUILD_LEVEL");
  // Fairies are numbered from 1, and fairy 1 is the front of the list.
  EXPECT_EQ(RefusalOf(master.Post(ToS_GUILD_FAIRY_LEVELUP{.fairyNum = 6, .priceData = "GCOIN:300"})),
            "TEXT_SERVER_FAIRY_UNKNOWN");
  EXPECT_EQ(Fairies(master).guildFairyData->front().level, 1);

  EditGuild(guildId, [](Guild& guild) { guild.gxp = 1'600; });  // Level 3.
  const auto risen = master.Ask(ToS_GUILD_FAIRY_LEVELUP{.fairyNum = 1, .priceData = "GCOIN:300"});
  ASSERT_TRUE(risen.guildInfo && risen.guildInfo->guildFairyData);
  EXPECT_EQ(risen.guildInfo->guildFairyData->front().level, 2);
  // The rise uses up the ten donated cards and 300 of the 1,000 coin.
  EXPECT_EQ(risen.guildInfo->guildFairyData->front().count, 0);
  EXPECT_EQ(risen.guildInfo->gcoin, 700);
  // The price is right for the next rise, 700 coin would pay it, and level 2 is still below the
  // guild's 3. Only the cards are missing.
  EXPECT_EQ(refusalOf(master, "GCOIN:600"), "TEXT_SERVER_FAIRY_CARDS_SHORT");
}

TEST_F(GuildProgressTest, RunsFeedTheGuildAndItsWeekWhichTurnsOnMondayAtMidnightOfTheServersClock) {
  Player first = Newcomer("First");
  Player second = Newcomer("Second");
  Found(first, "Fast");
  Found(second, "Steady");
  Run(first);
  Run(first);
  Run(second);

  // The guild's experience in all and this week, and the member's this week. The places are among the server's own
  // guilds too.
  const auto weekOf = [&](Player& player) {
    // Gives -1 for a member who is not on the page, which no expected value equals.
    const P_GuildInfoData guild = Info(player);
    const P_GuildMemberData* member =
        guild.guildMembers ? guild.guildMembers->Find(std::to_string(player.Id())) : nullptr;
    return std::tuple<int64_t, int64_t, int64_t>(guild.gxp, guild.weeklyGxp, member ? member->seasonGxp : -1);
  };
  const auto placeOf = [&](Player& player) { return Info(player).weeklyRank; };
  EXPECT_EQ(weekOf(first), std::tuple(40, 40, 40));
  EXPECT_EQ(weekOf(second), std::tuple(20, 20, 20));
  EXPECT_GT(placeOf(first), 0);
  // A smaller number is the better place: 40 this week stands before 20.
  EXPECT_LT(placeOf(first), placeOf(second));

  // The test's clock starts on a Friday; the next Monday begins at 15:00 UTC of the Sunday.
  const int64_t monday = 20'003 * kDay - 9 * kHour;
  // The last second of the old week still counts everything; one second later the week's sums are
  // 0 and the guild's total stays.
  now = monday - 1;
  EXPECT_EQ(weekOf(first), std::tuple(40, 40, 40));
  now = monday;
  EXPECT_EQ(weekOf(first), std::tuple(40, 0, 0));
  // Place 0 means no place: the guild has earned nothing this week.
  EXPECT_EQ(placeOf(first), 0);
  Run(second);
  EXPECT_EQ(weekOf(second), std::tuple(40, 20, 20));
  EXPECT_GT(placeOf(second), 0);
  EXPECT_EQ(placeOf(first), 0);
}

TEST_F(GuildProgressTest, ATermsEndAndAThemaRunsDayPayTheGuildTheirShares) {
  Player runner = Newcomer("Runner");
  Found(runner, "Terms");
  Run(runner);
  runner.Ask(ToS_REFRESH_TERMRECORD{});  // The first run places the newcomer in a league.
  // All of it from the run; being placed in a league adds nothing yet.
  EXPECT_EQ(Info(runner).gxp, 20);
  now += 3 * kHour + 1;
  runner.Ask(ToS_REFRESH_TERMRECORD{});
  // How much the term pays is left open; the value only has to have grown, and is the base for the
  // sum below.
  const int64_t afterTerm = Info(runner).gxp;
  EXPECT_GT(afterTerm, 20);

  runner.Ask(ToS_PLAY_THEME_RUN_GAME{.startStage = 1, .playSetting = runner.team});
  runner.Ask(ToS_FINISH_THEME_RUN_GAME{.playScore = 25'000});
  now += 2 * kDay;
  const auto history = runner.Ask(ToS_THEME_RUN_HISTORY{});
  ASSERT_TRUE(history.themeRunHistory && !history.themeRunHistory->empty());
  const P_ThemeRunHistory& day = history.themeRunHistory->front();
  const int64_t gxp = Util::ParseLong(Util::StringToDictionary(day.reward).ValueOr("GXP"));
  EXPECT_GT(gxp, 0);
  const auto received = runner.Ask(ToS_RECEIVE_THEME_RUN_REWARD{.themeRunId = day.themeRunId});
  ASSERT_TRUE(received.guildInfo);
  // The experience in the day's reward goes to the guild in full and must not also turn up among
  // the player's own goods.
  EXPECT_EQ(received.guildInfo->gxp, afterTerm + gxp);
  ASSERT_TRUE(received.C_PlayerDatas);
  EXPECT_EQ(received.C_PlayerDatas->Find("GXP"), nullptr);
}

TEST_F(GuildProgressTest, TheServersOwnGuildsHaveRisenFairiesAndAMissionThatTheirMembersFillByTheClock) {
  Player visitor = Newcomer("Visitor");
  // An open guild with 29 of its 30 places taken, so there is room for just this visitor.
  const auto found = visitor.Ask(ToS_GUILD_DATAS{.guildSearchQuery = "LeafRunner"});
  ASSERT_TRUE(found.guildList && !found.guildList->empty());
  Join(visitor, found.guildList->front().guildId);

  const auto fairies = Fairies(visitor);
  ASSERT_TRUE(fairies.guildFairyData);
  int highest = 0;
  for (const P_GuildFairy& fairy : *fairies.guildFairyData) {
    EXPECT_GE(fairy.level, 1);
    EXPECT_LE(fairy.level, 7);  // The guild's level.
    highest = std::max(highest, fairy.level);
  }
  EXPECT_GT(highest, 1);

  // A donation's answer carries the guild's missions.
  now += kDay;
  const std::string card = fairies.guildFairyData->front().cardId;
  // One card is enough. The donation is made only for its answer, and needed the day that has just
  // been waited out.
  GiveCards(visitor, card, 1);
  const auto donated = visitor.Ask(ToS_GUILD_DONATION_CARD{.cardId = card, .cardCount = 1});
  ASSERT_TRUE(donated.guildInfo && donated.guildInfo->guildMissionDatas);
  ASSERT_THAT(*donated.guildInfo->guildMissionDatas, SizeIs(1));
  // These names refer into `donated`, and the lambda below uses the key, so `donated` has to
  // outlive it.
  const auto& [key, mission] = *donated.guildInfo->guildMissionDatas->begin();
  EXPECT_THAT(key, StartsWith("GM_"));
  EXPECT_GT(mission.prog, 0);
  EXPECT_GT(mission.leftSec, kDay);

  const auto given = [&] {
    const auto detail = visitor.Ask(ToS_GUILD_MISSION_DETAIL{.missionId = key});
    int64_t sum = 0;
    for (const auto& [id, member] : detail.missionContributionDatas.value_or(TextMap<P_GuildMemberData>{})) {
      sum += member.contribution;
    }
    return sum;
  };
  const int64_t before = given();
  // The clock has not moved since the donation, so the members' parts add up to the mission's
  // progress.
  EXPECT_EQ(before, mission.prog);
  now += 6 * kHour;
  // Nobody ran in between; moving the clock alone makes the members give more.
  EXPECT_GT(given(), before);
}

// The game's own functions are called here on the database while the server is down, so that a
// sink can catch the notices before they would go to a room.
TEST_F(GuildProgressTest, TheRoomHearsOfALevelReachedAndOfLastWeeksPlaceOnceTheWeekHasTurned) {
  Player first = Newcomer("First");
  Player second = Newcomer("Second");
  const std::string firstGuild = Found(first, "Alpha");
  const std::string secondGuild = Found(second, "Bravo");
  Run(first);
  Run(first);
  Run(second);
  now = 20'003 * kDay - 9 * kHour;  // The next Monday.

  std::vector<GuildNotice> told;
  WhileDown([&](Database& database) {
    AccountStore accounts(database);
    GuildStore guilds(database);
    GameContent content(Settings(0));
    const OutsideVerifiers verifiers;
    // Set before anything that posts, since each delivery hands over the notices gathered up to
    // then. There is one delivery, so plain assignment keeps them all.
    guilds.SetNoticeSink([&](const std::vector<GuildNotice>& notices) { told = notices; });
    // Built by hand as a request of the first player, on the Monday's clock. The stores in it are
    // the same objects that are saved and delivered below.
    Call call{Account(database, first.Id()), accounts, guilds, content, now, "", verifiers};
    Guild guild = *guilds.Find(std::stoll(firstGuild));
    // 40 from the two runs and 500 now make 540.
    AddGuildGoods(call, guild, first.Id(), {.gxp = 500});  // Level 2.
    guilds.Save(guild);
    guilds.DeliverNotices();
  });
  const auto toldTo = [&](const std::string& guildId) {
    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
    for (const GuildNotice& notice : told) {
      if (std::to_string(notice.guild) == guildId) lines.emplace_back(notice.kind, notice.arguments);
    }
    return lines;
  };
  const auto firstLines = toldTo(firstGuild);
  const auto secondLines = toldTo(secondGuild);
  ASSERT_THAT(firstLines, SizeIs(2));
  // Nothing above changes the second guild, and still it is told its place, so the turn of the
  // week speaks for other guilds too.
  ASSERT_THAT(secondLines, SizeIs(1));
  EXPECT_EQ(firstLines[0].first, "GuildNotification");
  EXPECT_EQ(firstLines[0].second.at(1), "Alpha");
  EXPECT_EQ(secondLines[0].second.at(1), "Bravo");
  // The places are compared, not fixed, since the server's own guilds take places as well. The
  // place comes before the level in the order of telling.
  EXPECT_LT(std::stoi(firstLines[0].second.at(0)), std::stoi(secondLines[0].second.at(0)));
  EXPECT_EQ(firstLines[1], std::pair(std::string("GuildRankUp"), std::vector<std::string>{"2"}));
}

}  // namespace
}  // namespace tambrel::server
