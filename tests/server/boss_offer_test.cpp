#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/resources/game_tables.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/open_box_result_data.h"
#include "records/tables/stage_rows.h"
#include "records/tables/static_data.h"
#include "server/game/boss.h"
#include "server/game/box_draw.h"
#include "server/game/calendar.h"
#include "support/faulty_wire.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// 19 996 days after 1 January 1970, a Thursday, is a Monday; three in the morning of the server's day.
constexpr int kMonday = 19'996;
constexpr int64_t kMondayMorning = int64_t{kMonday} * kDay + 3 * kHour - kZoneOffset;

// What the client was last told of the boss on offer.
struct Offer {
  std::string id;
  int level;
  bool isOpen;
  int maxHP, damagedHP, clearCount;
  bool operator==(const Offer&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Offer& offer) {
    return out << fmt::format("{} LV{} {} HP {}/{} cleared {}", offer.id, offer.level, offer.isOpen ? "open" : "closed",
                              offer.damagedHP, offer.maxHP, offer.clearCount);
  }
};

struct Held {
  int gold, ruby, crystal, tickets;
  bool operator==(const Held&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << fmt::format("gold {} ruby {} crystal {} tickets {}", held.gold, held.ruby, held.crystal,
                              held.tickets);
  }
};

P_PlaySetting Team(std::string character, std::string ride = {}) {
  return {.character = std::move(character), .ride = std::move(ride)};
}

// The real client against the real server, from a Monday morning, for a player of level 15.
class BossOfferTest : public ServedAccount {
 protected:
  explicit BossOfferTest(bool isBehindAWire = false) {
    now = kMondayMorning;
    Connect(isBehindAWire);
    Furnish("level=15");
  }

  void Play(const std::string& id, const P_PlaySetting& team = Team("C003_C1", "R002_C1")) {
    web().SendPlayBoss(id, team, {}, {});
    client->Settle();
  }
  void Finish(const std::string& id, int64_t damage, bool isClear, int64_t gold = 0) {
    FinishWith(id, isClear, {{"DAMAGE", damage}}, gold);
  }
  void FinishWith(const std::string& id, bool isClear, TextMap<int64_t> playData, int64_t gold = 0) {
    web().SendFinishBoss(id, isClear, gold, 60, std::move(playData), {}, {}, {});
    client->Settle();
  }
  // The morning of a day some days after the first Monday.
  void DaysOn(int days) {
    now = kMondayMorning + days * kDay;
    AskSpecialModes();
  }
  void AskSpecialModes() {
    web().SendRequestSpecialData({}, {});
    client->Settle();
  }
  void NextDay() {
    now += kDay;
    AskSpecialModes();
  }

  Offer Shown() {
    const BossData& boss = *state().bossData;
    return {boss.id, boss.level, boss.isOpen, boss.maxHP, boss.damagedHP, boss.clearCount};
  }
  Held Balances() { return {state().gold, state().ruby, state().crystal, state().specialTicket}; }
};

TEST_F(BossOfferTest, EachServerDayOffersItsBossUntilTheDayEnds) {
  EXPECT_EQ(Shown(), (Offer{"A", 1, true, 1000, 0, 0})) << "told at the sign-in";
  EXPECT_EQ(SecondsUntil(state().bossData->leftSec), kDay - 3 * kHour);
  for (const char letter : std::string_view("BCDEF")) {
    NextDay();
    EXPECT_EQ(state().bossData->id, std::string(1, letter));
    EXPECT_TRUE(state().bossData->isOpen);
  }
  // Sunday draws one by the day's seed, the same for every look.
  NextDay();
  const std::string sunday = state().bossData->id;
  EXPECT_THAT(std::string("ABCDEF"), testing::HasSubstr(sunday));
  now += 20 * kHour;
  AskSpecialModes();
  EXPECT_EQ(state().bossData->id, sunday);
  EXPECT_GE(SecondsUntil(state().bossData->leftSec), 1);
}

TEST_F(BossOfferTest, ARefusedStartSpendsNothingAndSaysWhy) {
  const Held start = Balances();
  struct Case {
    std::string settings;
    std::string id;
    P_PlaySetting team;
    std::string popup;
  };
  const Case cases[] = {
      {"level=14", "A", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_BOSS_LEVEL"},
      {"", "B", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_BOSS_OVER"},
      {"", "Z", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_BOSS_OVER"},
      {"", "", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_BOSS_OVER"},
      {"tickets=0", "A", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_NO_SPECIAL_TICKET"},
      {"lock=C003", "A", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"lock=R002", "A", Team("C003_C1", "R002_C1"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"", "A", Team(""), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
      {"", "A", Team("C003_C9"), "popup TEXT_SERVER_CHALLENGE_LOCKED_MEMBER"},
  };
  for (const Case& refused : cases) {
    Furnish(fmt::format("level=15 tickets=5 own=C003,R002 {}", refused.settings.empty() ? "ad=no" : refused.settings));
    const Held before = Balances();
    Play(refused.id, refused.team);
    EXPECT_THAT(Popups(), ElementsAre(refused.popup)) << refused.settings << ' ' << refused.id;
    EXPECT_EQ(Balances(), before) << refused.popup;
    // Nothing was opened: a finish pays nothing.
    Finish("A", 1000, true, 500);
    EXPECT_EQ(Balances(), before) << refused.popup;
  }
  Furnish("level=15 tickets=5 own=C003,R002");
  EXPECT_EQ(Balances(), start);
  EXPECT_EQ(Shown(), (Offer{"A", 1, true, 1000, 0, 0}));
}

TEST_F(BossOfferTest, DamageStaysBetweenTriesAndABeatenBossPaysItsBoxOnceAndRisesALevel) {
  const Held start = Balances();
  Play("A");
  EXPECT_EQ(Balances().tickets, start.tickets - 1);
  EXPECT_EQ(Shown(), (Offer{"A", 1, true, 1000, 0, 0})) << "the start's answer carries the record";
  Finish("A", 400, false, 120);
  EXPECT_EQ(Shown(), (Offer{"A", 1, true, 1000, 400, 0}));
  EXPECT_EQ(Balances().gold, start.gold + 120);
  EXPECT_THAT(state().openBoxResultDatas, IsEmpty());

  // Heals may make a try's damage negative; the HP taken never goes below 0 or past the maximum.
  Play("A");
  Finish("A", -5000, false);
  EXPECT_EQ(Shown().damagedHP, 0);
  Play("A");
  Finish("A", 700, true);
  EXPECT_EQ(Shown(), (Offer{"A", 1, true, 1000, 700, 0})) << "a clear that leaves HP counts for nothing";
  Play("A");
  const Held beforeClear = Balances();
  Finish("A", 1'000'000'000'000, true, 80);
  EXPECT_EQ(Shown(), (Offer{"A", 1, false, 1000, 1000, 1}));
  EXPECT_THAT(state().openBoxResultDatas, Not(IsEmpty()));
  const BoxInfoData& box = *Tables().GetBoxInfoData("LV1");
  EXPECT_EQ(box.boxType, "BOSS");
  const Held paid = Balances();
  EXPECT_GE(paid.gold - beforeClear.gold - 80, CurrencyRange(box.gold).first);
  EXPECT_LE(paid.gold - beforeClear.gold - 80, CurrencyRange(box.gold).second);
  EXPECT_GE(paid.ruby - beforeClear.ruby, CurrencyRange(box.ruby).first);
  EXPECT_LE(paid.ruby - beforeClear.ruby, CurrencyRange(box.ruby).second);

  // The same finish again, and a start of the closed boss: nothing more.
  Finish("A", 1000, true, 80);
  EXPECT_EQ(Balances(), paid);
  EXPECT_THAT(state().openBoxResultDatas, IsEmpty());
  Play("A");
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_BOSS_OVER"));
  EXPECT_EQ(Balances(), paid);

  // A's next offer comes a level higher, at full HP.
  for (int day = 0; day < 7; ++day) NextDay();
  EXPECT_EQ(Shown(), (Offer{"A", 2, true, 2000, 0, 1}));
}

TEST_F(BossOfferTest, LevelsStopAtTheTopAndARunAcrossMidnightStillPays) {
  Furnish([](Account& account) {
    BossStages bosses;
    bosses.levels["A"] = 7;
    account.Save(bosses);
  });
  EXPECT_EQ(Shown(), (Offer{"A", 7, true, 7000, 0, 0}));
  Play("A");
  now += kDay;
  Finish("A", 7000, true);
  EXPECT_THAT(state().openBoxResultDatas, Not(IsEmpty())) << "the box of the level that was fought";
  EXPECT_EQ(state().bossData->id, "B");
  for (int day = 0; day < 6; ++day) NextDay();
  EXPECT_EQ(Shown(), (Offer{"A", 7, true, 7000, 0, 1}));
}

TEST_F(BossOfferTest, ABonusBossClosesAfterItsFirstPaidRunWithinTheDailyGoldLimit) {
  NextDay();
  ASSERT_EQ(state().bossData->id, "B");
  const Held start = Balances();
  // A run left from the pause sends no finish; the next start is taken.
  Play("B");
  Play("B");
  EXPECT_THAT(Popups(), IsEmpty());
  Finish("B", 0, true, 10'000'000);
  EXPECT_EQ(Balances().gold, start.gold + Purse::kDailyGoldLimit);
  EXPECT_EQ(Balances().tickets, start.tickets - 2);
  EXPECT_FALSE(state().bossData->isOpen);
  EXPECT_THAT(state().openBoxResultDatas, IsEmpty());
  Play("B");
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_BOSS_OVER"));
  for (int day = 0; day < 7; ++day) NextDay();
  EXPECT_EQ(Shown(), (Offer{"B", 1, true, 1000, 0, 0}));
}

// The cloud and the dragon are charged, fought, closed and paid as A; the dragon's level stops at 5.
TEST_F(BossOfferTest, TheCloudAndTheDragonAreFoughtAsTheSkyRaiderIs) {
  Furnish([](Account& account) {
    BossStages bosses;
    bosses.levels["E"] = 7;
    account.Save(bosses);
  });
  struct Case {
    int day;
    std::string id;
    int level;
  };
  for (const Case& fought : {Case{2, "C", 1}, Case{4, "E", 5}}) {
    DaysOn(fought.day);
    const int maxHP = fought.level * 1000;
    EXPECT_EQ(Shown(), (Offer{fought.id, fought.level, true, maxHP, 0, 0}));
    const Held start = Balances();
    Play(fought.id);
    Finish(fought.id, 300, false, 40);
    EXPECT_EQ(Shown(), (Offer{fought.id, fought.level, true, maxHP, 300, 0}));
    EXPECT_EQ(Balances().tickets, start.tickets - 1);
    EXPECT_EQ(Balances().gold, start.gold + 40);
    Play(fought.id);
    Finish(fought.id, maxHP, true);
    EXPECT_EQ(Shown(), (Offer{fought.id, fought.level, false, maxHP, maxHP, 1}));
    EXPECT_THAT(state().openBoxResultDatas, Not(IsEmpty())) << "the box of level " << fought.level;
    Play(fought.id);
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_BOSS_OVER"));
  }
  // A week on, each comes back a level higher, but the dragon no higher than 5.
  DaysOn(7 + 2);
  EXPECT_EQ(Shown(), (Offer{"C", 2, true, 2000, 0, 1}));
  DaysOn(7 + 4);
  EXPECT_EQ(Shown(), (Offer{"E", 5, true, 5000, 0, 1}));
}

// The cube and the starfish pay the rubies and crystals that their run picked up, each up to what the stage holds, and
// once; no other boss pays them, and the missions' own counters pay nothing.
TEST_F(BossOfferTest, TheCubeAndTheStarfishPayTheGemsOfTheirRunOnce) {
  struct Case {
    int weekday;
    std::string id;
    TextMap<int64_t> playData;
    int ruby, crystal;
  };
  const Case cases[] = {
      {3, "D", {{"RUBY", 37}, {"CRYSTAL", 12}, {"GOLD", 900}}, 37, 12},
      {3, "D", {{"RUBY", 201}, {"CRYSTAL", 1'000'000'000'000}}, 200, 200},
      {3, "D", {{"RUBY", -50}}, 0, 0},
      {5, "F", {{"RUBY", 200}, {"CRYSTAL", 9}, {"STF_BUBBLE", 30}}, 200, 9},
      {5, "F", {}, 0, 0},
      {1, "B", {{"RUBY", 20}, {"CRYSTAL", 20}}, 0, 0},
      {2, "C", {{"DAMAGE", 10}, {"RUBY", 20}, {"STC_CLOUD", 6}, {"STC_DARKCLOUD", 2}, {"STC_LIGHTNING", 1}}, 0, 0},
      {4, "E", {{"DAMAGE", 10}, {"CRYSTAL", 20}, {"STE_STARBALL", 3}, {"STE_FIGHTPHASE", 20}, {"STE_MIRROR", 4}}, 0, 0},
  };
  int week = 0;
  for (const Case& run : cases) {
    DaysOn(7 * week++ + run.weekday);
    Furnish("level=15 tickets=5");
    ASSERT_EQ(Shown().id, run.id);
    const Held start = Balances();
    Play(run.id);
    FinishWith(run.id, true, run.playData, 25);
    const Held paid = Balances();
    EXPECT_EQ(paid, (Held{start.gold + 25, start.ruby + run.ruby, start.crystal + run.crystal, start.tickets - 1}))
        << run.id << " " << run.ruby << " " << run.crystal;
    if (BossDetailData::IsBonus(run.id)) EXPECT_FALSE(state().bossData->isOpen) << run.id;
    // The same finish again finds no run open.
    FinishWith(run.id, true, run.playData, 25);
    EXPECT_EQ(Balances(), paid) << run.id;
  }
}

// A run opened before the server went down is still there, and paid, after it comes back.
TEST_F(BossOfferTest, TheOpenRunOutlivesTheServer) {
  Play("A");
  const Held opened = Balances();
  Furnish("level=15");
  Finish("A", 1000, true, 50);
  EXPECT_EQ(Shown().clearCount, 1);
  EXPECT_GT(Balances().gold, opened.gold + 50);
}

class BossOfferBehindAFaultyWire : public BossOfferTest {
 protected:
  BossOfferBehindAFaultyWire() : BossOfferTest(true) {}
};

// The player is told, sends the finish again under the same number, and is given the first answer.
TEST_F(BossOfferBehindAFaultyWire, AFinishWhoseAnswerWasLostIsPaidOnce) {
  Play("A");
  const Held opened = Balances();
  wire->Break("ToS_FINISH_BOSSSTAGE", WireFault::Dropped);
  Finish("A", 1000, true, 50);
  EXPECT_TRUE(wire->HasStruck());
  EXPECT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Balances(), opened) << "the client was not told";
  wire->Heal();
  Finish("A", 1000, true, 50);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Shown(), (Offer{"A", 1, false, 1000, 1000, 1}));
  EXPECT_THAT(state().openBoxResultDatas, Not(IsEmpty()));
  const Held paid = Balances();
  EXPECT_GT(paid.gold, opened.gold + 50);
  EXPECT_EQ(wire->Served("ToS_FINISH_BOSSSTAGE"), 2);
}

}  // namespace
}  // namespace tambrel::server
