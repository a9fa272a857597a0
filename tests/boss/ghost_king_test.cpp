// The ghost king's bonus stage in the real game: his hover and coin showers, the slot machine fed by stomps, its
// grades and jackpot, and the end at 0 s or near the map's end with its coin table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/resources/game_tables.h"
#include "drive/account.h"
#include "drive/boss.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/render/animated_sprite.h"
#include "journeys/mode_run_journey.h"
#include "records/tables/static_data.h"
#include "run/boss/boss_b.h"
#include "run/boss/ui_game_bonus_info.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/item.h"
#include "run/objects/item/item_type.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;

constexpr char kPanel[] = "UIGameBonus";
// The boss trigger at the course's first column, then flat land with a revival point every 50 tiles, far beyond the
// longest test.
std::string Course(int tiles) {
  std::string marks(tiles, ' ');
  marks[0] = 'K';
  for (int column = 50; column < tiles; column += 50) marks[column] = 'z';
  return "  K = TRG_BOSS BOSS=2 C_SIZE=22 C_OFFSET=-6 C_SEC=2\n  z = TRG_REZ\n  2 |" + marks + "|\n  0 |" +
         std::string(tiles, '=') + "|";
}

class GhostKing : public ModeRunJourney {
 protected:
  static constexpr float kGroundY = 3.8f;

  // The ghost's row, fought by the runner and ride it suggests, without a record of the server's: 100 s of budget.
  // The ride's gauge counts the budget down, and ends the stage at 0 s.
  void StartStage(const std::string& course = Course(3000)) {
    Launch();
    SignIn();
    kHudShots.UseLanguage();
    const BossDetailData& row = *Tables().GetBossDetailData("B");
    PlaySetting team;
    team.character = row.character + "_C1";
    team.ride = row.ride;
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartBossGame(nullptr, row, team);
    PlayCourse(course, earlier);
    driver->Until([] { return Boss() && Boss()->GetStatus() == Status::PLAY; }, "the ghost king's opening");
  }

  // The ghost's stage on its own maps, started from the lobby's boss panel on a Tuesday, the ghost's day, so that the
  // server books the run and pays its finish.
  void StartBookedStage() {
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 14) + std::chrono::hours(3);
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {"level=15", "tickets=3"}) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    // Signing in takes the server's language; the shots' language comes after it.
    kHudShots.UseLanguage();
    StartBossFromLobby(*driver);
    driver->Until([] { return Boss() && Boss()->GetStatus() == Status::PLAY; }, "the ghost king's opening");
  }

  static Ref<BossB> Boss() {
    const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
    return boss ? boss->GetComponent<BossB>() : nullptr;
  }
  static UIGameBonusInfo& Panel() { return *UIGamePlayBase::Instance()->uiBossB->bonusinfo; }
  static Player& Runner() { return Stage().LocalRunner(); }

  // The runner lands hard on a new monster of that code, as the hard-landing button has it do.
  void Stomp(const std::string& code) {
    driver->Until([] { return !Runner().IsAir(); }, "the runner to land");
    Runner().SetY(kGroundY + 5.5f);
    Runner().JumpHardLanding();
    GameObjectManager::Instance()->SetNewMonster(code, Runner().GetX() + 2, kGroundY, ParseElementOptions("FL#Y"));
    driver->Wait(0.4f);
  }

  // Which slots' highlights show, as a mask of '1' and '0'.
  static std::string LitSlots() {
    std::string lit;
    for (const Ref<Node>& light : Panel().effect_slots) lit += light->IsActiveSelf() ? '1' : '0';
    return lit;
  }

  static std::vector<Ref<Item>> ShownItems() {
    return GameObjectManager::Instance()->GetNode().GetComponentsInChildren<Item>();
  }

  // Steps for so long, counting the coins of that type that come into the stage, each once.
  int CountNewItems(ItemType type, float seconds, const std::function<void()>& eachFrame = {}) {
    std::set<const Item*> last;
    int count = 0;
    const float end = Now() + seconds;
    while (Now() < end) {
      std::set<const Item*> now;
      for (const Ref<Item>& item : ShownItems()) {
        if (item->GetItemType() == type) now.insert(item.Get());
      }
      for (const Item* item : now) count += last.contains(item) ? 0 : 1;
      last = std::move(now);
      if (eachFrame) eachFrame();
      driver->Step();
    }
    return count;
  }

  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
};

TEST_F(GhostKing, HeHoversAheadShowersCoinsUnlessTheSlotsAreNearlyFullAndOnlyDeathsCostTime) {
  StartStage();
  BossB& boss = *Boss();
  // Nothing takes the intro's banner away: it has faded out by itself before the fight begins.
  EXPECT_TRUE(TextsIn(UIGamePlayBase::Instance()->uiBossB->bossIntro->GetNode()).empty());
  EXPECT_NEAR(boss.GetX() - Runner().GetX(), 52.5f, 0.6f);
  EXPECT_NEAR(boss.GetY(), 15.4f, 0.01f);
  EXPECT_TRUE(Shows(kPanel));

  // A shower of five every 3 s, one of them the special coin.
  SoundCount showers{"SFX_EFFECT_BOSS_COIN"};
  // The first comes 3 s into the fight, and its coins leave the wand 1.7 s after it starts.
  const int specials = CountNewItems(ItemType::COIN5_SKILL, 10.8f, [&] { showers.Look(); });
  EXPECT_EQ(showers.starts, 3);
  EXPECT_EQ(specials, 3);

  // Hits and time items never touch his budget; a death takes 10 s.
  const float left = boss.GetBossLeftSec();
  boss.DamagePlayer(-5, 0);
  boss.DamagePlayer(10, 1);
  EXPECT_EQ(boss.GetBossLeftSec(), left);
  Runner().StartDie(Player::DIE_TYPE::DAMAGE);
  driver->Step();
  EXPECT_NEAR(boss.GetBossLeftSec(), left - 10, 0.1f);

  // With four kills in the slots no shower starts; once the trigger empties them the next comes within 3 s.
  driver->Wait(1);
  for (const char* code : {"MONS_1_1", "MONS_2_1", "MONS_4_1", "MONS_5_1"}) boss.KillMonster(code);
  SoundCount held{"SFX_EFFECT_BOSS_COIN"};
  CountNewItems(ItemType::COIN4, 6, [&] { held.Look(); });
  EXPECT_EQ(held.starts, 0);
  boss.ClearBonusKillMonsters();
  SoundCount resumed{"SFX_EFFECT_BOSS_COIN"};
  CountNewItems(ItemType::COIN4, 4.5f, [&] { resumed.Look(); });
  EXPECT_EQ(resumed.starts, 1);
}

TEST_F(GhostKing, FiveGoldStompsBlinkTheJackpotDropCoinsFromTheSlotsAndRevealATicket) {
  StartStage();
  BossB& boss = *Boss();
  for (int i = 0; i < 5; ++i) Stomp("GOLD_1_1");
  ASSERT_EQ(boss.GetKillMonsters()->size(), 5u);
  driver->Until([] { return Panel().IsSlotFilled(4); }, "the fifth slot to fill");
  EXPECT_TRUE(Panel().effect_slots_gold[4]->IsActiveInHierarchy());

  // One second later the grade: every slot lights and the jackpot banner blinks five times.
  driver->Until([] { return Panel().handle_on->IsActiveInHierarchy(); }, "the lever");
  EXPECT_EQ(LitSlots(), "11111");
  int blinks = 0;
  bool wasShown = false;
  std::set<const Item*> tickets;
  CountNewItems(ItemType::COIN4, 5.4f, [&] {
    const bool shown = Panel().jackPotUI->IsActiveInHierarchy();
    if (shown && !wasShown && blinks++ == 0) Shot("ghost-king-jackpot");
    wasShown = shown;
    for (const Ref<Item>& item : ShownItems()) {
      if (item->GetItemType() == ItemType::GOLDTICKET) tickets.insert(item.Get());
    }
  });
  EXPECT_EQ(blinks, 5);
  EXPECT_EQ(boss.GetRewardCoinCount(), 125);
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(boss.GetJackpotCount(), 1);

  // The ticket waits in the middle of the view and then flies to the runner.
  driver->Until([&] { return boss.GetBossItemCount(BossB::kCountGoldTicket) == 1; }, "the ticket to reach the runner",
                6);
  // The slots are emptied once the reward is paid, and monsters count again.
  driver->Until([] { return !Stage().GetBonusDelay(); }, "the payout to end", 3);
  EXPECT_TRUE(boss.GetKillMonsters()->empty());
  driver->Step();
  EXPECT_EQ(LitSlots(), "00000");
}

TEST_F(GhostKing, MixedKillsLightTheirKindAndPayWhileAFailEmptiesAtOnce) {
  StartStage();
  BossB& boss = *Boss();
  for (const char* code : {"MONS_1_1", "MONS_2_1", "MONS_1_1", "GOLD_2_1", "MONS_4_1"}) boss.KillMonster(code);
  driver->Until([] { return Panel().handle_on->IsActiveInHierarchy(); }, "the lever");
  // The grade shows half a second after the lever, while the coins drop.
  driver->Wait(0.6f);
  ASSERT_TRUE(Panel().slotAnyLbl->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(LitSlots(), "10100");
  EXPECT_EQ(boss.GetRewardMonsterType(), 1);
  EXPECT_EQ(Panel().slotAnyLbl->PlainText(), "x2");
  EXPECT_EQ(Panel().lblreward_02->PlainText(), "40");
  EXPECT_EQ(Panel().sprMonster->SpriteName(), "Slot_Any_Mon_01");
  EXPECT_TRUE(Panel().effect_slots_gold[3]->IsActiveSelf());
  Shot("ghost-king-grade");
  driver->Wait(4.8f);
  EXPECT_EQ(boss.GetRewardCoinCount(), 40);
  driver->Until([] { return !Stage().GetBonusDelay(); }, "the payout to end", 3);

  // No kind twice: the slots empty one second after the fifth, with nothing paid.
  for (const char* code : {"MONS_1_1", "MONS_2_1", "MONS_5_1", "MONS_4_1", "MONS_3_1"}) boss.KillMonster(code);
  driver->Wait(1.1f);
  EXPECT_TRUE(boss.GetKillMonsters()->empty());
  EXPECT_FALSE(Stage().GetBonusDelay());
  EXPECT_FALSE(Panel().handle_on->IsActiveInHierarchy());
  for (int slot = 0; slot < UIGameBonusInfo::kSlots; ++slot) EXPECT_FALSE(Panel().IsSlotFilled(slot));

  // The trigger empties the slots while a gold kill still slides in: the slot stays empty once the slide would end.
  boss.KillMonster("GOLD_1_1");
  driver->Wait(0.2f);
  boss.ClearBonusKillMonsters();
  driver->Wait(1);
  EXPECT_FALSE(Panel().slots_bg[0]->IsActiveSelf());
  EXPECT_TRUE(Panel().emptyslots_bg[0]->IsActiveSelf());
  EXPECT_FALSE(Panel().effect_slots_gold[0]->IsActiveSelf());
}

// The five kills graded: which grade, which slots light and which kind the panel is handed.
TEST_F(GhostKing, EachGradeLightsTheSlotsOfItsKind) {
  StartStage();
  BossB& boss = *Boss();
  struct Case {
    std::vector<const char*> kills;
    const char* grade;
    const char* lit;
    int kind;  // 0: the gold grades hand over none
  };
  const Case cases[] = {
      {{"GOLD_1_1", "GOLD_1_1", "GOLD_1_1", "GOLD_1_1", "GOLD_1_1"}, "SAMEGOLD", "11111", 0},
      {{"GOLD_1_1", "GOLD_1_1", "GOLD_1_1", "GOLD_2_1", "GOLD_2_1"}, "ALLGOLD", "11111", 0},
      {{"MONS_1_1", "GOLD_1_1", "MONS_1_1", "GOLD_1_1", "MONS_1_1"}, "SAME5", "11111", 1},
      {{"MONS_4_1", "MONS_4_1", "MONS_4_1", "MONS_4_1", "MONS_5_1"}, "ANY4", "11110", 4},
      {{"MONS_5_1", "MONS_2_1", "MONS_5_1", "MONS_1_1", "MONS_5_1"}, "ANY3", "10101", 3},
      {{"MONS_1_1", "MONS_2_1", "MONS_1_1", "GOLD_2_1", "MONS_4_1"}, "ANY2", "10100", 1},
  };
  for (const Case& c : cases) {
    boss.ClearBonusKillMonsters();
    for (const char* code : c.kills) boss.KillMonster(code);
    // Graded at once; the boss's own check, a second later, is not waited for.
    boss.StopAllTasks();
    EXPECT_EQ(boss.CheckBonusKillMonsterReward(), c.grade) << c.grade;
    EXPECT_EQ(LitSlots(), c.lit) << c.grade;
    if (c.kind) EXPECT_EQ(boss.GetRewardMonsterType(), c.kind) << c.grade;
  }
  boss.ClearBonusKillMonsters();
  EXPECT_EQ(LitSlots(), "00000");
}

TEST_F(GhostKing, AtZeroSecondsHeLeavesAndTheTableCountsCoinsAndTicketsWithTheHiddenMissions) {
  StartBookedStage();
  BossB& boss = *Boss();
  for (const auto& [counter, count] : {std::pair{0, 3}, {1, 2}, {2, 1}, {3, 1}}) boss.SetBossItemCount(counter, count);
  boss.SetDurationSec(1);
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the time to run out", 3);
  const float over = Now();
  const auto values = [] {
    std::vector<std::string> texts;
    for (const Ref<Node>& label : FindVisible("UIResultBoss/lblTimeoverBossItems")) {
      texts.push_back(label->GetComponent<Label>()->PlainText());
    }
    return texts;
  };
  // He says farewell and leaves by his portal in sight; his table comes in after that, counted from its first frame.
  driver->Until([&] { return values().size() == 5 && !values().back().empty(); }, "the coin table", 15);
  EXPECT_GE(Now() - over, 5.4f);
  EXPECT_FALSE(Shows(kPanel));
  EXPECT_EQ(values(), (std::vector<std::string>{"X3", "X20", "X100", "X3000", "3123"}));
  EXPECT_EQ(GameData::Get().missionDatas.ValueOr("STB_CCOIN"), 1);
  EXPECT_EQ(GameData::Get().missionDatas.ValueOr("STB_JACKPOT"), 0);
  Shot("ghost-king-result");
}

// The ride's gauge counts his budget down whether or not the runner still rides.
TEST_F(GhostKing, HisBudgetEndsTheStageOnceTheRideHasGone) {
  StartStage();
  BossB& boss = *Boss();
  if (Runner().IsRide()) Runner().RemoveRide(false);
  driver->Wait(0.5f);
  ASSERT_FALSE(Runner().IsRide());
  boss.SetDurationSec(1);
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the time to run out", 3);
}

TEST_F(GhostKing, TheStageEndsWhenFewerThan160TilesLieAhead) {
  // A course shorter than the budget: the flat land behind the drawing brings the end.
  StartStage(Course(260));
  BossB& boss = *Boss();
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the map's end", 60);
  const int left = MapDataManager::Instance()->GetMapEndIndexX() - Runner().GetIndexX();
  EXPECT_LT(left, 160);
  EXPECT_GE(left, 150);
  EXPECT_GT(boss.GetBossLeftSec(), 0);
}

}  // namespace
}  // namespace tambrel
