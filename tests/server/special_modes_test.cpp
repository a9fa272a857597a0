/*
 * Plays the timed special modes end to end: tickets that refill, practice stages, rotating
 * challenges and the shop that takes challenge keys. The fixture's helpers send a command through
 * the client and settle it, after which the tests read the client's own state, so a check covers
 * the server's decision and the client's reading of the answer together. Time is the fixture's
 * clock and moves only by Pass; the server learns of the change with the next command. Furnish
 * sets up the account between steps, and derived fixtures swap content tables or put a breakable
 * wire in between. The last test goes through the driver's journey instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "core/resources/game_tables.h"
#include "core/web/state/deadline.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/practice_data.h"
#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "server/game/calendar.h"
#include "server/game/challenge.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the player holds, as the client was last told.
struct Held {
  // The order matters: Balances and the expected values in the tests fill these by position.
  int gold, ruby, crystal, keys, tickets;
  // Comparing whole values also proves that the balances a test does not speak of stayed as they
  // were.
  bool operator==(const Held&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << fmt::format("gold {} ruby {} crystal {} keys {} tickets {}", held.gold, held.ruby, held.crystal,
                              held.keys, held.tickets);
  }
};

PlaySetting Team(std::string character, std::string ride = {}, std::string pet = {}, std::string capsule = {}) {
  PlaySetting team;
  team.character = std::move(character);
  team.ride = std::move(ride);
  team.pet = std::move(pet);
  team.capsule = std::move(capsule);
  return team;
}

// Tables of the server's own content, in the packed form: each row a list of cells under the header "name".
using ServerTable = std::vector<std::vector<std::string>>;
// A table {{"ID"}, {"SLOT1"}} becomes {"name":["ID"], a line break, then "1":["SLOT1"]}. Row 0 is
// the header and data rows count from 1. Cells are copied unescaped, so they must hold no quote or
// backslash.
std::string Packed(const ServerTable& table) {
  std::string text = "{";
  for (size_t row = 0; row < table.size(); ++row) {
    std::vector<std::string> cells;
    for (const std::string& cell : table[row]) cells.push_back(fmt::format("\"{}\"", cell));
    text +=
        fmt::format("{}\"{}\":[{}]", row == 0 ? "" : ",\n", row == 0 ? "name" : std::to_string(row), Join(cells, ","));
  }
  return text + "}";
}

// The real client against the real server, on a clock that the test moves. The server may be given other tables of
// its own content than the game's.
class SpecialModesTest : public ServedAccount {
 protected:
  // The keys of ownTables are bare table names such as "challengeshop". With no tables given,
  // ownContent is left alone and the server runs on the game's content.
  explicit SpecialModesTest(bool isBehindAWire = false, std::map<std::string, ServerTable> ownTables = {}) {
    if (!ownTables.empty()) {
      const auto shipped = Archive::Open(ShareFolder() / "server.zip");
      std::vector<ArchiveEntry> entries;
      // The whole shipped archive is rebuilt, so that tables which the test does not replace are
      // still there under their usual names.
      for (const std::string& name : shipped->Names()) {
        // Cuts the table's name out of the entry's: in "data_challengeshop_client" the suffix
        // starts at 18, and 18 - 5 leaves the 13 letters of "challengeshop".
        const std::string table = name.starts_with("data_") ? name.substr(5, name.find("_client") - 5) : "";
        const auto replaced = ownTables.find(table);
        // The entry keeps its shipped name and only its text changes. A key that matches no entry
        // replaces nothing, so it must be spelled as in the archive.
        entries.push_back({name, replaced != ownTables.end() ? Packed(replaced->second) : *shipped->Read(name)});
      }
      ownContent = folder.GetPath() / "server.zip";
      EXPECT_TRUE(WriteFile(ownContent, Archive::Write(entries)));
    }
    // Comes last, because the tests read lists from the replaced tables without having asked for
    // them; the content must be in place before the client connects.
    Connect(isBehindAWire);
  }

  // Sends nothing, so the client's state stays as it was until a following command brings an
  // answer.
  void Pass(int64_t seconds) { now += seconds; }

  void Tick() {
    web().SendSpecialTicketTick({});
    client->Settle();
  }
  void AskSpecialModes() {
    web().SendRequestSpecialData({}, {});
    client->Settle();
  }
  void PlayPractice(const std::string& stage, const PlaySetting& team) {
    web().SendPlayPractice(stage, team, {}, {});
    client->Settle();
  }
  void FinishPractice(const std::string& stage, WebServer::PlayData counters, bool isClear = true) {
    web().SendFinishPractice(stage, isClear, 60, counters, {}, {}, {});
    client->Settle();
  }
  void PlayChallenge(const std::string& type, const PlaySetting& team) {
    web().SendPlayChallenge(type, team, {}, {});
    client->Settle();
  }
  void FinishChallenge(const std::string& type, WebServer::PlayData counters, bool isClear = true) {
    web().SendFinishChallenge(type, isClear, 60, counters, {}, {}, {});
    client->Settle();
  }
  // The price is what the client claims to pay. Tests pass PriceOf for an honest purchase, or
  // another text to see it refused.
  void Buy(const std::string& id, const std::string& price) {
    web().SendPurchaseProduct("CHALLENGEKEY_PRODUCT", id, price, {});
    client->Settle();
  }
  // Gives the price as the client was told it, and an empty text for a product that is not on its
  // list.
  std::string PriceOf(const std::string& id) {
    const PriceData* price = state().challengeShopPriceDataDic.Find(id);
    return price ? price->priceData : "";
  }

  Held Balances() {
    const GameData& s = state();
    return {s.gold, s.ruby, s.crystal, s.challengekey, s.specialTicket};
  }
  // Which missions are met, one letter each.
  static std::string Met(const std::vector<PracticeMissionData>& missions) {
    // The letters follow the order of the missions, so "yyn" means that the first two are met and
    // the third is not.
    std::string met;
    for (const PracticeMissionData& mission : missions) met += mission.isComplete ? 'y' : 'n';
    return met;
  }
  // Answers "none" for a stage the client does not know, which keeps it apart from "nnn", a known
  // stage with nothing met.
  std::string StageMet(std::string_view stage) {
    const auto practice = state().GetPracticeData(stage);
    return practice ? Met(practice->missionDatas) : "none";
  }
  std::string ChallengeMet() { return state().challengeData ? Met(state().challengeData->missionDatas) : "none"; }
};

TEST_F(SpecialModesTest, TicketsComeBackEveryHalfHourUpToFiveWhilePurchasesMayPassIt) {
  EXPECT_EQ(state().specialTicket, 5);

  // Furnish changes only what it names: the level set here still admits the challenge run at the
  // end, and the 100 keys pay for both purchases of SLOT2 at 45 each.
  Furnish("level=25 tickets=2 refill=600 keys=100");
  EXPECT_EQ(state().specialTicket, 2);
  EXPECT_EQ(SecondsUntil(state().nextSpecialTicketTime), 600);
  // One second short of the refill, to pin the boundary: nothing comes back at 599, and the ticket
  // is there at 600.
  Pass(599);
  Tick();
  EXPECT_EQ(state().specialTicket, 2);
  EXPECT_EQ(SecondsUntil(state().nextSpecialTicketTime), 1);
  Pass(1);
  Tick();
  EXPECT_EQ(state().specialTicket, 3);
  // The next wait is counted from the moment the ticket came back, and is a full half hour.
  EXPECT_EQ(SecondsUntil(state().nextSpecialTicketTime), 1800);
  // Three hours away bring back only as many as make five.
  Pass(3 * kHour);
  // Three hours hold six half hours, which would make 3 + 6 = 9 without the limit.
  Tick();
  EXPECT_EQ(state().specialTicket, 5);

  // The limit of five binds only what time brings back: the reward makes 6, and the five tickets
  // of SLOT2 make 11.
  web().SendAdReward(AdvertisementData::eAdType::SPECIAL, {});
  client->Settle();
  EXPECT_EQ(state().specialTicket, 6);
  Buy("SLOT2", PriceOf("SLOT2"));
  EXPECT_EQ(state().specialTicket, 11);
  Pass(2 * kHour);
  // Two hours above the limit neither add tickets nor cut the count back to five.
  AskSpecialModes();
  EXPECT_EQ(state().specialTicket, 11);

  // A purchase keeps the ticket that time has brought back meanwhile, and its answer tells it.
  Furnish("tickets=3 refill=60");
  Pass(60);
  Buy("SLOT2", PriceOf("SLOT2"));
  // 3 held, 1 brought back by the 60 seconds, and 5 bought. No tick was sent in between, so the
  // purchase itself has to count the refill.
  EXPECT_EQ(state().specialTicket, 9);

  // A run spent at five starts the half hour then.
  Furnish("tickets=5");
  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  EXPECT_EQ(state().specialTicket, 4);
  EXPECT_EQ(SecondsUntil(state().nextSpecialTicketTime), 1800);
}

TEST_F(SpecialModesTest, PracticeListsEveryStageWithItsThreeMissionsOnItsCounter) {
  // An ASSERT in here leaves only the lambda, not the test, so the other lists are still checked
  // after one fails.
  const auto check = [&](const SharedList<PracticeData>& stages, size_t count, char letter) {
    ASSERT_EQ(stages.size(), count);
    for (const auto& stage : stages) {
      // The second character of a stage's id tells its list: 'A' in "PA04" is a hurdle stage.
      EXPECT_EQ(stage->id[1], letter);
      const PracticeDetailData* row = Tables().GetPracticeData(stage->id);
      ASSERT_NE(row, nullptr) << stage->id;
      ASSERT_EQ(stage->missionDatas.size(), 3u) << stage->id;
      for (const PracticeMissionData& mission : stage->missionDatas) {
        EXPECT_EQ(mission.id, row->contents);
        EXPECT_TRUE(mission.rewardType == "GOLD" || mission.rewardType == "RUBY") << mission.reward;
        EXPECT_GT(mission.rewardCount, 0);
        EXPECT_FALSE(mission.isComplete);
      }
    }
  };
  // The first pass checks the lists that came with connecting, the second those that came on
  // request.
  for (const bool isAsked : {false, true}) {
    if (isAsked) {
      // Emptied first, or the old list would pass the check even if the answer brought none.
      state().hurdlePracticeDatas.clear();
      web().SendRequestPracticeDatas({});
      client->Settle();
    }
    check(state().hurdlePracticeDatas, 6, 'A');
    check(state().characterPracticeDatas, 8, 'B');
    check(state().patternPracticeDatas, 4, 'C');
  }
}

// PA04 is C004's, on COIN with goals 10, 20 and 30 for 300 gold, 600 gold and 3 rubies.
TEST_F(SpecialModesTest, APracticeFinishPaysItsOpenRunsNewMissionsOnce) {
  const Held start = Balances();
  PlayPractice("PA04", Team("C004_C1"));
  // 20 coins meet the goals 10 and 20 exactly, which pays 300 + 600 = 900 gold.
  FinishPractice("PA04", {{{"COIN", 20}}});
  EXPECT_EQ(StageMet("PA04"), "yyn");
  EXPECT_EQ(Balances().gold, start.gold + 900);
  // The same finish again, with no run open, and a run that falls short: nothing more.
  FinishPractice("PA04", {{{"COIN", 30}}});
  PlayPractice("PA04", Team("C004_C1"));
  // Below the lowest goal. The missions met earlier stay met, and are not paid a second time.
  FinishPractice("PA04", {{{"COIN", 5}}});
  // Still five tickets: practice runs cost none.
  EXPECT_EQ(Balances(), (Held{start.gold + 900, start.ruby, start.crystal, 0, 5}));
  // A run left from the pause sends no finish: the next start is taken, and its finish pays.
  PlayPractice("PA04", Team("C004_C1"));
  PlayPractice("PA04", Team("C004_C1"));
  FinishPractice("PA04", {{{"COIN", 30}}});
  EXPECT_EQ(StageMet("PA04"), "yyy");
  // Of the three goals that 30 coins reach only the third is new, so the 3 rubies are all that is
  // added.
  EXPECT_EQ(Balances(), (Held{start.gold + 900, start.ruby + 3, start.crystal, 0, 5}));
  // Covers the whole test: the finish with no run open was passed over without telling the player.
  EXPECT_THAT(Popups(), IsEmpty());
}

// PA01 is on HIT with goals 3, 1 and 0; PC04 on LANDING with 8, 4 and 1.
TEST_F(SpecialModesTest, FewerIsBetterOnlyInARunThatReachedItsFinish) {
  PlayPractice("PA01", Team("C001_C1"));
  // One hit would be good enough for the goals 3 and 1, but the run did not reach its end.
  // Otherwise giving up early would be the easiest way to a low count.
  FinishPractice("PA01", {{{"HIT", 1}}}, false);
  EXPECT_EQ(StageMet("PA01"), "nnn");
  PlayPractice("PA01", Team("C001_C1"));
  FinishPractice("PA01", {{{"HIT", 1}}});
  // The same count in a cleared run: 1 is within 3 and 1, but not within 0.
  EXPECT_EQ(StageMet("PA01"), "yyn");
  // A counter that the run never sent is 0.
  PlayPractice("PC04", Team("C008_C1", "R003_C1", "P004_C1", "K004_C1"));
  // LANDING is not among the counters, so it stands at 0, which is within 8, 4 and 1.
  FinishPractice("PC04", {{{"COIN", 40}}});
  EXPECT_EQ(StageMet("PC04"), "yyy");
}

TEST_F(SpecialModesTest, APracticeStartIsRefusedForAnUnknownStageOrAnotherTeamAndChangesNothing) {
  const Held start = Balances();
  // This run stays open through the refusals below; the finish after them shows that none of them
  // closed or replaced it.
  PlayPractice("PA04", Team("C004_C1"));
  struct Case {
    std::string stage;
    PlaySetting team;
    std::string popup;
  };
  // Two ids that are no stage, then teams that differ from the stage's own: another character,
  // none at all, a ride too many, a costume not held, an id without its costume, and a wrong team
  // for PC01.
  const Case cases[] = {
      {"PZ99", Team("C004_C1"), "popup TEXT_SERVER_NO_SUCH_STAGE"},
      {"", Team("C004_C1"), "popup TEXT_SERVER_NO_SUCH_STAGE"},
      {"PA04", Team("C001_C1"), "popup TEXT_SERVER_BAD_TEAM"},
      {"PA04", Team(""), "popup TEXT_SERVER_BAD_TEAM"},
      {"PA04", Team("C004_C1", "R001_C1"), "popup TEXT_SERVER_BAD_TEAM"},
      {"PA04", Team("C004_C2"), "popup TEXT_SERVER_BAD_TEAM"},  // A costume that the player does not hold.
      {"PA04", Team("C004"), "popup TEXT_SERVER_BAD_TEAM"},
      {"PC01", Team("C001_C1", "R001_C1", "P001_C1"), "popup TEXT_SERVER_BAD_TEAM"},
  };
  for (const Case& refused : cases) {
    PlayPractice(refused.stage, refused.team);
    // Reading the popups also empties them, so each case sees exactly its own.
    EXPECT_THAT(Popups(), ElementsAre(refused.popup)) << refused.stage << ' ' << refused.team.character;
  }
  // The run opened first is still the one that is paid.
  FinishPractice("PA04", {{{"COIN", 10}}});
  // 10 coins meet the first goal alone, for 300 gold.
  EXPECT_EQ(StageMet("PA04"), "ynn");
  EXPECT_EQ(Balances().gold, start.gold + 300);

  // A stage's own object is played whether the player owns it or not.
  PlayPractice("PA05", Team("C005_C1"));
  EXPECT_THAT(Popups(), IsEmpty());
}

// CHALLENGE01 is on COIN, every slot free, with goals 20, 35, 50, 65 and 80; CHALLENGE02 on HIT, C005 forced.
TEST_F(SpecialModesTest, AChallengeIsRefusedWithAPopupAndNothingSpent) {
  struct Case {
    std::string account;
    std::string type;
    PlaySetting team;
    std::string popup;
  };
  // Unlike in practice, a forced character must be owned: with CHALLENGE02 running, C005 is
  // refused as locked until the account has it. Once it is owned, bringing C001 instead is a bad
  // team.
  const Case cases[] = {
      {"level=24", "CHALLENGE01", Team("C001_C1"), "popup TEXT_SERVER_CHALLENGE_LEVEL"},
      {"level=25", "CHALLENGE02", Team("C005_C1"), "popup TEXT_SERVER_CHALLENGE_OVER"},
      {"level=25", "", Team("C001_C1"), "popup TEXT_SERVER_CHALLENGE_OVER"},
      {"level=25 tickets=0", "CHALLENGE01", Team("C001_C1"), "popup TEXT_SERVER_NO_SPECIAL_TICKET"},
      {"level=25", "CHALLENGE01", Team("C001_C1", "R005_C1"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"level=25", "CHALLENGE01", Team("C001_C2"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"level=25", "CHALLENGE01", Team("R001_C1"), "popup TEXT_SERVER_BAD_TEAM"},
      {"level=25", "CHALLENGE01", Team(""), "popup TEXT_SERVER_BAD_TEAM"},
      {"level=25 challenge=CHALLENGE02", "CHALLENGE02", Team("C005_C1"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"level=25 challenge=CHALLENGE02 own=C005", "CHALLENGE02", Team("C001_C1"), "popup TEXT_SERVER_BAD_TEAM"},
  };
  for (const Case& refused : cases) {
    // Puts CHALLENGE01 in force, whatever the calendar says, so that asking for CHALLENGE02 is
    // refused as over.
    Furnish(refused.account + " challenge=CHALLENGE01");
    // The cases that play CHALLENGE02 need it in force instead, so their own settings are applied
    // once more without the addition.
    if (Contains(refused.account, "CHALLENGE02")) Furnish(refused.account);
    const Held before = Balances();
    PlayChallenge(refused.type, refused.team);
    EXPECT_THAT(Popups(), ElementsAre(refused.popup)) << refused.account << ' ' << refused.team.character;
    // A refused start must leave no run to finish. The counters are as good as can be, 200 coins
    // against a top goal of 80 and no hits, so a payment made by mistake would show.
    FinishChallenge(refused.type, {{{"COIN", 200}, {"HIT", 0}}});
    // The balances include the tickets, so this also shows that the refused start spent none.
    EXPECT_EQ(Balances(), before) << refused.account;
    EXPECT_EQ(ChallengeMet(), "nnnnn");
  }
}

TEST_F(SpecialModesTest, AChallengeRunSpendsATicketAndItsFinishPaysNewMissionsOnce) {
  Furnish("level=25");
  ASSERT_TRUE(state().challengeData);
  // Read only up to the first command below; after that the checks go through state() again, as an
  // answer may bring new challenge data.
  const ChallengeData& info = *state().challengeData;
  EXPECT_EQ(info.challengeType, "CHALLENGE01");
  ASSERT_EQ(info.missionDatas.size(), 5u);
  EXPECT_EQ(info.missionDatas[0].id, "COIN");
  EXPECT_EQ(info.missionDatas[0].goal, 20);
  EXPECT_EQ(info.missionDatas[0].reward, "GOLD:1000,CHALLENGEKEY:5");
  // How much of the term is left depends on where the clock stands in it, so only the range is
  // fixed.
  EXPECT_THAT(SecondsUntil(info.challengeLeftSec), testing::AllOf(testing::Ge(1), testing::Le(2 * kDay)));

  const Held start = Balances();
  PlayChallenge("CHALLENGE01", Team("C001_C1", "R001_C1", "P001_C1", "K001_C1"));
  EXPECT_EQ(Balances().tickets, start.tickets - 1);
  FinishChallenge("CHALLENGE01", {{{"COIN", 49}}});
  EXPECT_EQ(ChallengeMet(), "yynnn");
  // 49 coins pass the goals 20 and 35 but not 50. The first mission pays 1000 gold and the second
  // 2000, with 5 keys each.
  EXPECT_EQ(Balances(), (Held{start.gold + 3000, start.ruby, start.crystal, start.keys + 10, start.tickets - 1}));
  FinishChallenge("CHALLENGE01", {{{"COIN", 200}}});
  // The run was closed by its first finish, so 200 coins without a new start count for nothing.
  EXPECT_EQ(ChallengeMet(), "yynnn");

  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  FinishChallenge("CHALLENGE01", {{{"COIN", 200}}});
  EXPECT_EQ(ChallengeMet(), "yyyyy");
  // Totals since the start. 3000 gold and 10 keys were paid before, so this finish adds 12000 gold
  // and 40 keys for the last three missions.
  EXPECT_EQ(Balances(), (Held{start.gold + 15000, start.ruby, start.crystal, start.keys + 50, start.tickets - 2}));
  // Drops the client's copy, so that the missions seen next can only come from what the server has
  // kept.
  state().challengeData.reset();
  AskSpecialModes();
  EXPECT_EQ(ChallengeMet(), "yyyyy");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SpecialModesTest, TheCalendarGivesEachChallengeTwoDaysInTurnAndEachStartsAfresh) {
  Furnish("level=25");
  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  FinishChallenge("CHALLENGE01", {{{"COIN", 30}}});
  EXPECT_EQ(ChallengeMet(), "ynnnn");
  // A run that outlasts its challenge pays nothing.
  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  const int left = SecondsUntil(state().challengeData->challengeLeftSec);
  // Moves the clock to the very second at which the term ends; by then the next challenge is
  // already in force.
  Pass(left);
  FinishChallenge("CHALLENGE01", {{{"COIN", 200}}});
  ASSERT_TRUE(state().challengeData);
  // The answer to the late finish brings the new challenge along, without a separate request.
  EXPECT_EQ(state().challengeData->challengeType, "CHALLENGE02");
  EXPECT_EQ(ChallengeMet(), "nnnnn");
  EXPECT_EQ(SecondsUntil(state().challengeData->challengeLeftSec), 2 * kDay);

  std::vector<std::string> types;
  for (int term = 0; term < 4; ++term) {
    Pass(2 * kDay);
    AskSpecialModes();
    types.push_back(state().challengeData->challengeType);
  }
  EXPECT_THAT(types, ElementsAre("CHALLENGE03", "CHALLENGE04", "CHALLENGE01", "CHALLENGE02"));
  // The clock stood at the start of CHALLENGE02, so six days are three terms: CHALLENGE03,
  // CHALLENGE04 and CHALLENGE01. Terms that pass with no command sent are counted too.
  Pass(6 * kDay);
  AskSpecialModes();
  EXPECT_EQ(state().challengeData->challengeType, "CHALLENGE01");
  // One mission of CHALLENGE01 was met in its first term; its return starts with none.
  EXPECT_EQ(ChallengeMet(), "nnnnn");
}

TEST_F(SpecialModesTest, TheChallengeShopSellsForItsOwnPriceInKeys) {
  ASSERT_EQ(state().challengeShopPriceDataDic.size(), 5u);
  for (const auto& [id, price] : state().challengeShopPriceDataDic) EXPECT_EQ(price.priceType, "CHALLENGEKEY") << id;
  EXPECT_EQ(state().challengeShopPriceDataDic.Find("SLOT1")->product, "SPECIALTICKET:1");

  // 109 keys are chosen for the purchases below: SLOT1 takes 10 and leaves 99, SLOT3 takes 60 and
  // leaves 39, and that is too few for SLOT5 at 100.
  Furnish("keys=109");
  const Held start = Balances();
  // The claimed price must match the product's own in both kind and amount. A product that does
  // not exist gets its own message instead.
  Buy("SLOT5", "CHALLENGEKEY:10");
  Buy("SLOT6", "CHALLENGEKEY:10");
  Buy("SLOT1", "RUBY:10");
  Buy("SLOT5", PriceOf("SLOT1"));
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_PRICE_CHANGED", "queued TEXT_SERVER_SHOP_NO_PRODUCT",
                                    "queued TEXT_SERVER_SHOP_PRICE_CHANGED", "queued TEXT_SERVER_SHOP_PRICE_CHANGED"));
  EXPECT_EQ(Balances(), start);

  Buy("SLOT1", PriceOf("SLOT1"));
  EXPECT_EQ(Balances(), (Held{start.gold, start.ruby, start.crystal, 99, start.tickets + 1}));
  // Cleared so that the cards read below are those of this purchase alone.
  state().openBoxResultDatas.clear();
  Buy("SLOT3", PriceOf("SLOT3"));
  std::vector<std::string> cards;
  for (const auto& result : state().openBoxResultDatas)
    cards.push_back(fmt::format("{}*{}", result->id, result->acquireCount));
  EXPECT_THAT(cards, ElementsAre("C005*10", "R005*10"));
  EXPECT_EQ(Balances().keys, 39);

  // Too few keys for the box: nothing changes.
  const Held before = Balances();
  Buy("SLOT5", PriceOf("SLOT5"));
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_CANNOT_AFFORD"));
  EXPECT_EQ(Balances(), before);
  // Exactly the price: a purchase may take the last key.
  Furnish("keys=100");
  state().openBoxResultDatas.clear();
  Buy("SLOT5", PriceOf("SLOT5"));
  EXPECT_EQ(Balances().keys, 0);
  EXPECT_THAT(state().openBoxResultDatas, testing::Not(IsEmpty()));
  // Only the 10 or more cards of C006 are certain to be asked for here; whatever else the box
  // gives is left open.
  EXPECT_TRUE(std::ranges::any_of(state().openBoxResultDatas, [](const auto& result) {
    return result->id == "C006" && result->acquireCount >= 10;
  }));
}

// As the driver's account step leaves them: the missions marked met are not paid again.
TEST_F(SpecialModesTest, MissionsMarkedMetAreShownSoAndNotPaidAgain) {
  // The digits mark missions in order, 1 for met: "101" sets the first and third of PA04, and "11"
  // leaves the last three of the challenge unmet.
  Furnish("level=25 challenge=CHALLENGE03:11 practice=PA04:101");
  ASSERT_TRUE(state().challengeData);
  EXPECT_EQ(state().challengeData->challengeType, "CHALLENGE03");
  EXPECT_EQ(ChallengeMet(), "yynnn");
  EXPECT_EQ(StageMet("PA04"), "yny");

  const Held start = Balances();
  PlayPractice("PA04", Team("C004_C1"));
  FinishPractice("PA04", {{{"COIN", 30}}});
  EXPECT_EQ(StageMet("PA04"), "yyy");
  // 30 coins reach all three goals, but only the second was still open. Its 600 gold is paid,
  // without the first one's 300 or the third one's 3 rubies.
  EXPECT_EQ(Balances().gold, start.gold + 600);
  EXPECT_EQ(Balances().ruby, start.ruby);
}

class SpecialModesBehindAFaultyWire : public SpecialModesTest {
 protected:
  SpecialModesBehindAFaultyWire() : SpecialModesTest(true) {}
};

// The player is told, sends the command again under the same number, and is given the first answer.
TEST_F(SpecialModesBehindAFaultyWire, ALostAnswerToAChallengeStartAFinishOrAPurchaseIsPaidOnce) {
  Furnish("level=25 keys=100");
  const Held start = Balances();
  // Sends a command twice, first over the broken wire and then over the healed one. The balances
  // are checked only afterwards, so they show the effect of both sendings together.
  const auto again = [&](std::string_view command, WireFault fault, const std::function<void()>& send) {
    wire->Break(command, fault);
    send();
    // Without this a fault that never struck would let the test pass on two ordinary exchanges.
    EXPECT_TRUE(wire->HasStruck()) << command;
    EXPECT_THAT(Popups(), testing::SizeIs(1)) << command;
    wire->Heal();
    send();
  };
  again("ToS_PLAY_CHALLENGE", WireFault::Dropped, [&] { PlayChallenge("CHALLENGE01", Team("C001_C1")); });
  EXPECT_EQ(Balances().tickets, start.tickets - 1);
  again("ToS_FINISH_CHALLENGE", WireFault::Cut, [&] { FinishChallenge("CHALLENGE01", {{{"COIN", 30}}}); });
  EXPECT_EQ(ChallengeMet(), "ynnnn");
  EXPECT_EQ(Balances().gold, start.gold + 1000);
  EXPECT_EQ(Balances().keys, start.keys + 5);
  again("ToS_PURCHASE_PRODUCT", WireFault::BadStatus, [&] { Buy("SLOT2", "CHALLENGEKEY:45"); });
  // 100 + 5 - 45 leaves 60 keys; a second charge would leave 15.
  EXPECT_EQ(Balances().keys, start.keys + 5 - 45);
  EXPECT_EQ(Balances().tickets, start.tickets - 1 + 5);
  // Both sendings reached the server, so it is the server that kept the second from counting, not
  // the wire that swallowed the first.
  EXPECT_EQ(wire->Served("ToS_PLAY_CHALLENGE"), 2);
  EXPECT_EQ(wire->Served("ToS_FINISH_CHALLENGE"), 2);
  EXPECT_EQ(wire->Served("ToS_PURCHASE_PRODUCT"), 2);
}

// Makes one row for each goal, with the same type and reward, and no header: the caller puts that
// in front.
ServerTable Missions(std::string_view type, std::vector<std::string> goals, std::string reward) {
  ServerTable rows;
  for (const std::string& goal : goals) rows.push_back({std::string(type), goal, reward});
  return rows;
}
// Keeps the order of the tables, so the one holding the header has to be the first. The rows are
// moved out of the function's own copy.
ServerTable Concat(std::vector<ServerTable> tables) {
  ServerTable all;
  for (ServerTable& table : tables) std::ranges::move(table, std::back_inserter(all));
  return all;
}

// Content with a fault in each mission table: the faulty stages, challenges and products are left out, and the rest
// is played.
class SpecialModesWithFaultyContent : public SpecialModesTest {
 protected:
  // One sound entry is left in each kind: CHALLENGE04, PA04 and SLOT4. Among the stages PA01 has a
  // reward of unknown kind, PA02 only two missions, PA03 a reward without a count, and PZ01 no
  // stage behind it. In the shop SLOT1 is priced in rubies, SLOT2 gives nothing, and SLOT3 has a
  // card count that is no number.
  SpecialModesWithFaultyContent()
      : SpecialModesTest(false,
                         {{"challengecalendar",
                           {{"TYPE", "DAYS"},
                            {"CHALLENGE01", "2"},
                            {"CHALLENGE99", "2"},
                            {"CHALLENGE02", "2"},
                            {"CHALLENGE03", "2"},
                            {"CHALLENGE04", "2"}}},
                          {"challengemission",
                           Concat({{{"TYPE", "GOAL", "REWARD"}},
                                   // Six missions.
                                   Missions("CHALLENGE01", {"1", "2", "3", "4", "5", "6"}, "GOLD:1,RUBY:1"),
                                   // A type with no row of the challenge table.
                                   Missions("CHALLENGE99", {"1", "2", "3", "4", "5"}, "GOLD:1,RUBY:1"),
                                   // Rewards that are not two of kind:n, and a goal that is no number.
                                   Missions("CHALLENGE02", {"0", "1", "2", "3"}, "GOLD:1,RUBY:1"),
                                   {{"CHALLENGE02", "4", "GOLD:1;RUBY:1"}},
                                   Missions("CHALLENGE03", {"1", "2", "3", "4"}, "GOLD:1,RUBY:1"),
                                   {{"CHALLENGE03", "many", "GOLD:1,RUBY:1"}},
                                   Missions("CHALLENGE04", {"5", "10", "15", "20", "30"}, "GOLD:100,CHALLENGEKEY:5")})},
                          {"practicemission", Concat({{{"STAGE", "GOAL", "REWARD"}},
                                                      Missions("PA01", {"3", "1"}, "GOLD:300"),
                                                      {{"PA01", "0", "GEM:5"}},
                                                      Missions("PA02", {"2", "4"}, "GOLD:300"),
                                                      Missions("PA03", {"1", "2", "3"}, "RUBY"),
                                                      Missions("PZ01", {"1", "2", "3"}, "GOLD:300"),
                                                      Missions("PA04", {"10", "20", "30"}, "GOLD:300")})},
                          {"challengeshop",
                           {{"ID", "PRICE", "PRODUCT", "GIVES"},
                            {"SLOT1", "RUBY:10", "SPECIALTICKET:1", "SPECIALTICKET:1"},
                            {"SLOT2", "CHALLENGEKEY:10", "SPECIALTICKET:1", ""},
                            {"SLOT3", "CHALLENGEKEY:10", "CARD:10", "C005*many"},
                            {"SLOT4", "CHALLENGEKEY:10", "SPECIALTICKET:1", "SPECIALTICKET:1"}}}}) {}
};

TEST_F(SpecialModesWithFaultyContent, LeavesOutWhatIsFaultyAndPlaysTheRest) {
  std::vector<std::string> hurdles;
  for (const auto& stage : state().hurdlePracticeDatas) hurdles.push_back(stage->id);
  EXPECT_THAT(hurdles, ElementsAre("PA04"));
  EXPECT_THAT(state().characterPracticeDatas, IsEmpty());
  // One faulty row takes the whole stage out, although the other two rows of PA01 are sound.
  PlayPractice("PA01", Team("C001_C1"));
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_NO_SUCH_STAGE"));

  Furnish("level=25 keys=50");
  ASSERT_TRUE(state().challengeData);
  // The only challenge left in the calendar, so it is in force whatever the time.
  EXPECT_EQ(state().challengeData->challengeType, "CHALLENGE04");
  PlayChallenge("CHALLENGE04", Team("C001_C1"));
  // This challenge counts RING, and 10 meets the goals 5 and 10.
  FinishChallenge("CHALLENGE04", {{{"RING", 10}}});
  EXPECT_EQ(ChallengeMet(), "yynnn");
  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CHALLENGE_OVER"));

  EXPECT_THAT(state().challengeShopPriceDataDic.size(), 1u);
  Buy("SLOT4", "CHALLENGEKEY:10");
  // 50 keys, 10 more from the two missions met, less the 10 that SLOT4 costs.
  EXPECT_EQ(Balances().keys, 50);
  Buy("SLOT1", "RUBY:10");
  // SLOT1 is missing from the shop altogether, so even its own listed price finds no product.
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_NO_PRODUCT"));
}

class SpecialModesWithNoContent : public SpecialModesTest {
 protected:
  // The tables keep their header rows and have no others, which is different from leaving them out
  // of the map: then the game's own would be used.
  SpecialModesWithNoContent()
      : SpecialModesTest(false, {{"challengecalendar", {{"TYPE", "DAYS"}}},
                                 {"challengemission", {{"TYPE", "GOAL", "REWARD"}}},
                                 {"practicemission", {{"STAGE", "GOAL", "REWARD"}}},
                                 {"challengeshop", {{"ID", "PRICE", "PRODUCT", "GIVES"}}}}) {}
};

TEST_F(SpecialModesWithNoContent, EmptyListsAnswerEveryCommand) {
  Furnish("level=25");
  EXPECT_FALSE(state().challengeData);
  EXPECT_THAT(state().hurdlePracticeDatas, IsEmpty());
  EXPECT_THAT(state().challengeShopPriceDataDic, IsEmpty());
  const Held start = Balances();
  PlayChallenge("CHALLENGE01", Team("C001_C1"));
  PlayPractice("PA01", Team("C001_C1"));
  FinishChallenge("CHALLENGE01", {{{"COIN", 100}}});
  FinishPractice("PA01", {{{"HIT", 0}}});
  AskSpecialModes();
  // Only the two starts are refused aloud. The finishes have no run behind them and are passed
  // over in silence.
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CHALLENGE_OVER", "popup TEXT_SERVER_NO_SUCH_STAGE"));
  EXPECT_EQ(Balances(), start);
}

// The driver's step, through the game's own sign-in; a second sign-in keeps what the game has made of the account.
using AccountStep = Journey;
TEST_F(AccountStep, SetsUpThePlayerBeforeSignInOnly) {
  Launch();
  Play("account level=25 tickets=1 refill=90 keys=40 gold=12345 own=C005 lock=C002 ad=no");
  SignIn();
  const GameData& player = GameData::Get();
  EXPECT_EQ(player.level, 25);
  EXPECT_EQ(player.specialTicket, 1);
  // A range, as a few seconds may go by between the account step and this check.
  EXPECT_THAT(SecondsUntil(player.nextSpecialTicketTime), testing::AllOf(testing::Gt(80), testing::Le(90)));
  EXPECT_EQ(player.challengekey, 40);
  EXPECT_EQ(player.gold, 12345);
  EXPECT_TRUE(player.GetCharacterData("C005")->isOpen);
  EXPECT_FALSE(player.GetCharacterData("C002")->isOpen);
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_EQ(player.playSettingList.size(), 3u);
  // Locking a character also has to keep it out of the player's saved teams.
  for (const PlaySetting& team : player.playSettingList) EXPECT_NE(team.character, "C002_C1");
  EXPECT_EQ(player.GetAdData(AdvertisementData::eAdType::SPECIAL), nullptr);

  // No account step this time: the values seen next are those the first sign-in left behind.
  Launch();
  SignIn();
  EXPECT_EQ(GameData::Get().specialTicket, 1);
  EXPECT_EQ(GameData::Get().level, 25);
  // A value that is no number and a setting that does not exist both fail the step, so a misspelt
  // script cannot pass unnoticed.
  EXPECT_THROW(Play("account level=x"), StepFailure);
  EXPECT_THROW(Play("account colour=red"), StepFailure);
}

}  // namespace
}  // namespace tambrel::server
