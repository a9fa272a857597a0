// The starfish's bonus stage in the real game, on its own row and maps: its five fixed phases, the bubble shots of the
// spinning phases and what a bubbled reward pays, the mini monsters of the bonus phases, and the end as a success with
// the bubbles flying to the runner.

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/boss.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "journeys/mode_run_journey.h"
#include "run/boss/boss_f.h"
#include "run/boss/boss_f_bullet.h"
#include "run/boss/boss_f_item.h"
#include "run/boss/boss_f_monster.h"
#include "run/boss/ui_game_boss_info_f.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_ride_gauge.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using Skill = BossCommon::SKILL_TYPE;

class Starfish : public ModeRunJourney {
 protected:
  // The starfish's row from the table, on its own maps, fought by a runner without a record of the server's.
  void StartStage(bool leftHanded = false) {
    Launch();
    SignIn();
    GameOptions::SetInGameSkillButtonDirection(leftHanded);
    kHudShots.UseLanguage();
    const BossDetailData* row = Tables().GetBossDetailData("F");
    ASSERT_TRUE(row);
    PlaySetting team;
    team.character = "C002_C1";
    team.ride = "R003";
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartBossGame(nullptr, *row, team);
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run.Get() != earlier && run->isGameStarted;
        },
        "the run to start");
    for (int frame = 0; frame < 300 && !Boss(); ++frame) {
      if (Shows("lblTapToStart")) driver->Tap(Vec2(options.size) * Vec2{0.5f, 0.55f});
      driver->Step();
    }
    // The banner stands while the starfish glides in and settles.
    driver->Until([] { return Boss() && Boss()->GetOpeningStep() == BossCommon::OPENING_STEP::MOVIE; },
                  "the starfish's entrance", 30);
    Shot("starfish-intro");
    driver->Until([] { return Boss() && Boss()->GetStatus() == Status::PLAY; }, "the starfish's opening", 30);
  }

  static Ref<BossF> Boss() {
    const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
    return boss ? boss->GetComponent<BossF>() : nullptr;
  }
  static UIGameBossInfoF& Panel() { return *UIGamePlayBase::Instance()->uiBossF->bossInfo; }
  static Player& Runner() { return Stage().LocalRunner(); }

  void UntilSkill(Skill skill, float seconds = 30) {
    if (!driver->StepUntil([&] { return Boss()->GetCurSkillType() == skill; }, seconds)) {
      ADD_FAILURE() << "skill " << static_cast<int>(Boss()->GetCurSkillType()) << " left " << Boss()->GetBossLeftSec()
                    << " shots " << GameObjectManager::Instance()->GetBossFBulletsCount() << " bullets "
                    << Boss()->GetBubbleBullet();
    }
  }

  // A shot of the runner's, placed on the reward so that it is hit at the next frame.
  static Ref<BossFBullet> ShootAt(const BossFItem& item) {
    return GameObjectManager::Instance()->SetNewBossFBullet(item.GetX() - 2, item.GetY() - 6.5f, 0);
  }

  // Bubbles that many more of the arms' rewards, one a frame.
  void BubbleSlots(int count) {
    // The arms place their rewards at the frame after a spin starts.
    driver->Step();
    for (int i = 0, done = 0; done < count; ++i) {
      const BossFItem& item = *Boss()->GetSlotItems().at(i);
      if (item.IsBubbleHit()) continue;
      ++done;
      ShootAt(item);
      driver->Until([&] { return item.IsBubbleHit(); }, "the shot to bubble the reward", 1);
    }
  }

  static int ShownMarks() {
    int shown = 0;
    for (const Ref<Node>& mark : Panel().bossFBulletGauge->bullets) shown += mark->IsActiveSelf() ? 1 : 0;
    return shown;
  }

  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
};

TEST_F(Starfish, ItsFivePhasesComeInOrderWithFiveShotsEachSpinAndItEndsAsASuccess) {
  StartStage();
  BossF& boss = *Boss();
  UIGameBossInfoF& panel = Panel();
  EXPECT_TRUE(panel.IsActivated());

  // Main phase 1: five coins on the arms, five shots. Each tap fires one, hides the last shown mark and counts down.
  UntilSkill(Skill::SPIN);
  EXPECT_EQ(boss.GetBossPhase(), 1);
  EXPECT_EQ(panel.GetPhase(), 0);
  for (const Ref<BossFItem>& item : boss.GetSlotItems()) EXPECT_EQ(item->GetItemCode(), "coin_calculate");
  EXPECT_TRUE(panel.rideSecGauge->IsActiveSelf());
  EXPECT_NEAR(boss.GetBossLeftSec(), 15, 0.1f);
  driver->Wait(1);
  Shot("starfish-main-phase");
  std::vector<bool> marks;
  for (int shot = 1; shot <= BossF::maxbubbleBulletCount; ++shot) {
    driver->Until([&] { return panel.bossFSkill->IsEnabled(); }, "the button to be ready", 1);
    driver->Tap("btnSkill");
    driver->Until([&] { return boss.GetBubbleBullet() == BossF::maxbubbleBulletCount - shot; }, "the shot", 1);
    EXPECT_EQ(ShownMarks(), BossF::maxbubbleBulletCount - shot);
    // The mark of the count now left goes: 4 after the first shot, 0 after the fifth.
    EXPECT_FALSE(panel.bossFBulletGauge->bullets.at(BossF::maxbubbleBulletCount - shot)->IsActiveSelf());
    EXPECT_EQ(panel.bossFSkill->lblbossFbuleetCount->PlainText(), std::to_string(BossF::maxbubbleBulletCount - shot));
  }
  // With the shots spent the phase ends as soon as the last one has left play, long before its 15 s.
  UntilSkill(Skill::ITEM_REMOVE, 5);
  EXPECT_EQ(GameObjectManager::Instance()->GetBossFBulletsCount(), 0);
  EXPECT_GT(boss.GetBossLeftSec(), 3);

  // Bonus phase 1: the shots never run out, and the time gauge hides at 0 without ending the stage.
  UntilSkill(Skill::BONUSPHASE, 10);
  EXPECT_EQ(boss.GetBubbleBullet(), BossF::kBonusBulletCount);
  EXPECT_EQ(panel.GetPhase(), 1);
  EXPECT_TRUE(panel.bossFSkill_infinite->IsActiveSelf());
  EXPECT_FALSE(panel.bossFSkill->IsActiveSelf());
  driver->Wait(1);
  Shot("starfish-bonus-phase");
  driver->Until(
      [] {
        for (const Ref<BossFMonster>& monster :
             GameObjectManager::Instance()->GetNode().GetComponentsInChildren<BossFMonster>()) {
          if (monster->IsMouthOpen() && monster->GetItem() && monster->GetItem()->IsActiveSelf()) return true;
        }
        return false;
      },
      "a mini monster showing its reward", 5);
  Shot("starfish-minis");
  const int marksLeft = ShownMarks();
  driver->Tap("btnSkill");
  driver->Until([&] { return boss.GetBubbleBullet() == BossF::kBonusBulletCount - 1; }, "the bonus shot", 1);
  EXPECT_EQ(ShownMarks(), marksLeft);
  driver->Until([&] { return boss.GetBossLeftSec() <= 0; }, "the bonus phase's 10 s", 11);
  driver->Step();
  driver->Step();
  EXPECT_FALSE(panel.rideSecGauge->IsActiveSelf());
  EXPECT_FALSE(Stage().IsGameEndProcessing());

  // The rest of the run, always the same: crystals, a bonus phase, rubies.
  UntilSkill(Skill::SPIN, 10);
  EXPECT_EQ(boss.GetBossPhase(), 2);
  EXPECT_EQ(panel.GetPhase(), 2);
  for (const Ref<BossFItem>& item : boss.GetSlotItems()) EXPECT_EQ(item->GetItemCode(), "crystal");
  EXPECT_EQ(panel.bossFSkill->lblbossFbuleetCount->PlainText(), "5");
  EXPECT_EQ(ShownMarks(), BossF::maxbubbleBulletCount);
  // On the desktop the skill key fires the shot button too; left with shots, a spinning phase lasts its 15 s.
  const float spinStart = Now();
  driver->PressKey(Key::S);
  driver->Until([&] { return boss.GetBubbleBullet() == BossF::maxbubbleBulletCount - 1; }, "the key's shot", 1);
  UntilSkill(Skill::ITEM_REMOVE, 16);
  EXPECT_NEAR(Now() - spinStart, BossF::PHASETIME, 0.1f);
  UntilSkill(Skill::BONUSPHASE, 10);
  EXPECT_EQ(panel.GetPhase(), 3);
  UntilSkill(Skill::SPIN, 20);
  EXPECT_EQ(boss.GetBossPhase(), 3);
  EXPECT_EQ(panel.GetPhase(), 4);
  for (const Ref<BossFItem>& item : boss.GetSlotItems()) EXPECT_EQ(item->GetItemCode(), "ruby");

  // After main phase 3 the stage ends as a success, and every bubble flies to the runner.
  BubbleSlots(2);
  driver->Wait(0.5f);
  Shot("starfish-bubbles");
  UntilSkill(Skill::ITEM_REMOVE, 16);
  driver->Until([] { return Stage().IsGameEndProcessing(); }, "the stage's end", 6);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed);
  // The result comes in during the farewell, and its rows are counted in the frame the bubbles are sent home.
  const Label& goldRow = *UIGamePlayBase::Instance()
                              ->uiBossF->uiResultBoss->GetNode()
                              .FindDescendant("lblBossDItems")
                              ->GetComponent<Label>();
  bool countedEarly = false;
  driver->Until(
      [&] {
        bool flying = false;
        for (const Ref<BossFItem>& bubble : GameObjectManager::Instance()->GetBubbledBossFItems()) {
          flying = flying || bubble->IsFlyingToRunner();
        }
        if (!flying && !goldRow.PlainText().empty()) countedEarly = true;
        return flying;
      },
      "the bubbles to be sent home", 12);
  EXPECT_FALSE(countedEarly) << "the rows read " << goldRow.PlainText() << " before the bubbles were sent home";
  EXPECT_EQ(goldRow.PlainText(), Format("X {0}", Stage().scoreData.GetTotalGold()));
  driver->Until(
      [] {
        return std::ranges::none_of(GameObjectManager::Instance()->GetBubbledBossFItems(),
                                    [](const Ref<BossFItem>& bubble) { return bubble->IsActiveSelf(); });
      },
      "the bubbles to fly home", 12);
  // The two rubies of the arms, and whatever the bonus phases' shot bubbled, go to the stage's counters.
  EXPECT_GE(Stage().counters.bossD_Ruby, 20);
  EXPECT_EQ(Stage().counters.bossD_Ruby, boss.GetBossItemCount(BossF::kCountRuby));
  EXPECT_EQ(Stage().counters.bossD_Crystal, boss.GetBossItemCount(BossF::kCountCrystal));
  Shot("starfish-result");
}

TEST_F(Starfish, ABubbledRewardPaysAtOnceAndTheReactionFollowsTheCount) {
  StartStage();
  BossF& boss = *Boss();
  UntilSkill(Skill::SPIN);

  // A coin on an arm pays what 100 gold pays the run, at the hit; the bubble rises into the band above the view.
  const float before = Stage().scoreData.GetTotalGold();
  BubbleSlots(1);
  const float perCoin = Stage().scoreData.GetTotalGold() - before;
  Stage().AddGold(100);
  EXPECT_GE(perCoin, 100);
  EXPECT_FLOAT_EQ(Stage().scoreData.GetTotalGold() - before - perCoin, perCoin);
  ASSERT_EQ(GameObjectManager::Instance()->GetBubbledBossFItems().size(), 1u);

  // Gems count on the boss: a ruby 10 on counter 0, a crystal 10 on counter 1; another code pays nothing.
  struct Case {
    const char* code;
    int rubies, crystals;
  };
  for (const Case& c : {Case{"ruby", 10, 0}, Case{"crystal", 10, 10}, Case{"coin1", 10, 10}}) {
    const float gold = Stage().scoreData.GetTotalGold();
    const Ref<BossFItem> item =
        GameObjectManager::Instance()->SetNewBossFItem(c.code, 2, Runner().GetX() + 10, Runner().GetY() + 12, false);
    ShootAt(*item);
    driver->Step();
    item->RefreshMonsterAttached();
    EXPECT_TRUE(item->IsBubbleHit()) << c.code;
    EXPECT_EQ(boss.GetBossItemCount(BossF::kCountRuby), c.rubies) << c.code;
    EXPECT_EQ(boss.GetBossItemCount(BossF::kCountCrystal), c.crystals) << c.code;
    EXPECT_EQ(Stage().scoreData.GetTotalGold(), gold) << c.code;
  }

  // Five bubbled give the scary face; a phase with none, the mocking one.
  BubbleSlots(BossF::kSlotCount - 1);
  driver->Until([&] { return boss.GetLastAnimationName() == "Scary"; }, "the reaction", 20);
  EXPECT_TRUE(UIGamePlayBase::Instance()->uiCommon->IsSpeechBubble(UISpeechbubble::TARGET::BOSS));
  UntilSkill(Skill::SPIN, 20);
  driver->Until([&] { return boss.GetLastAnimationName() == "mocking"; }, "the reaction", 20);
  EXPECT_EQ(boss.CountBubbledSlotItems(), 0);
}

TEST_F(Starfish, MiniMonstersRiseEveryFewTenthsAtOneOfThreeOffsetsAndCarryTheirOwnRewards) {
  StartStage();
  BossF& boss = *Boss();
  UntilSkill(Skill::BONUSPHASE, 40);

  // Watch each new monster appear, a pooled one again each time it starts from below: its time, and its offset ahead
  // of the camera.
  std::map<const BossFMonster*, float> lastY;
  std::vector<float> times;
  std::vector<float> offsets;
  const float end = Now() + 10;
  while (Now() < end && boss.GetCurSkillType() == Skill::BONUSPHASE) {
    for (const Ref<BossFMonster>& monster :
         GameObjectManager::Instance()->GetNode().GetComponentsInChildren<BossFMonster>(Search::IncludeInactive)) {
      if (!monster->IsActiveSelf()) {
        lastY.erase(monster.Get());
        continue;
      }
      const auto last = lastY.find(monster.Get());
      if (last == lastY.end() || monster->GetY() < last->second - 1) {
        times.push_back(Now());
        offsets.push_back(monster->GetX() - GameCameraManager::Instance()->GetX());
      }
      lastY[monster.Get()] = monster->GetY();
    }
    driver->Step();
  }
  ASSERT_GE(times.size(), 10u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 0.39f);
    EXPECT_LE(times[i] - times[i - 1], 0.82f);
    EXPECT_NE(std::lround(offsets[i]), std::lround(offsets[i - 1]));
  }
  for (float offset : offsets) EXPECT_TRUE(std::set<long>({8, 15, 22}).contains(std::lround(offset))) << offset;

  // Each monster holds its own reward until it lets go, even while the reward waits hidden in its mouth, and the
  // rewards come 70 % coins, 15 % rubies, 15 % crystals.
  std::map<std::string, int> codes;
  std::set<const BossFItem*> held;
  constexpr int kDraws = 600;
  for (int i = 0; i < kDraws; ++i) {
    boss.BossFMonsterUp();
    if (i % 20 == 19) driver->Step();
  }
  for (const Ref<BossFMonster>& monster :
       GameObjectManager::Instance()->GetNode().GetComponentsInChildren<BossFMonster>()) {
    const Ref<BossFItem> item = monster->GetItem();
    if (!monster->IsActiveSelf() || !item || monster->IsMouthOpen()) continue;
    EXPECT_TRUE(held.insert(item.Get()).second) << "one reward in two mouths";
    EXPECT_EQ(item->GetParentMonster().Get(), monster.Get());
    ++codes[item->GetItemCode()];
  }
  const int total = codes["coin_calculate"] + codes["ruby"] + codes["crystal"];
  ASSERT_GE(total, kDraws - 60);
  EXPECT_NEAR(codes["coin_calculate"] / static_cast<double>(total), 0.70, 0.07);
  EXPECT_NEAR(codes["ruby"] / static_cast<double>(total), 0.15, 0.05);
  EXPECT_NEAR(codes["crystal"] / static_cast<double>(total), 0.15, 0.05);
}

// The minions' offsets and rewards are the game's draws, so a run started from the same seed meets them again.
TEST(StarfishDraws, ASeededRunDrawsTheSameMinionOffsetsAndRewardsAgain) {
  World world;
  const Ref<BossF> boss = Node::Create("BossF")->AddComponent<BossF>();
  const auto draw = [&] {
    std::vector<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
      drawn.push_back(Format("{0}", boss->RandomMonsterUpX()));
      drawn.push_back(BossFMonster::SetRandomItem());
    }
    return drawn;
  };
  boss->RandomMonsterUpX();
  const float startOffset = boss->GetLastMonsterUpX();
  Random::Seed(57);
  const std::vector<std::string> first = draw();
  while (boss->GetLastMonsterUpX() != startOffset) boss->RandomMonsterUpX();
  Random::Seed(57);
  EXPECT_EQ(draw(), first);
}

TEST_F(Starfish, TheShotButtonsGoToTheLeftAnchorWithTheLeftHandOption) {
  StartStage(true);
  for (const Ref<UIBossFSkill>& button : {Panel().bossFSkill, Panel().bossFSkill_infinite}) {
    EXPECT_EQ(button->GetNode().Parent(), UIGamePlayBase::Instance()->anchorLeft_Depth30);
    EXPECT_EQ(button->GetNode().LocalPosition(), Vec3(70, -255, 0));
  }
}

// The whole way a player takes on a Saturday: the lobby's boss panel, the starfish's stage that its start opens on the
// server, and the end, whose rubies and crystals the server pays once.
class StarfishFromThePanel : public Starfish {
 protected:
  void StartFromPanel() {
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 18) + std::chrono::hours(3);
    Launch();
    SignInForBoss(*driver, {"tickets=3", "ruby=0", "crystal=0", "own=C002,R003"});
    kHudShots.UseLanguage();
    OpenBossPanel(*driver);
    ASSERT_TRUE(GameData::Get().bossData);
    EXPECT_EQ(GameData::Get().bossData->id, "F");
    // The panel slides in, and its movie starts.
    driver->Wait(1);
    Shot("starfish-lobby-panel");
    StartBossFromPanel(*driver);
    EXPECT_EQ(GameData::Get().specialTicket, 2);
  }
};

TEST_F(StarfishFromThePanel, TheSaturdayPanelLeadsIntoTheStarfishsStageAndTheServerPaysItsRewardsOnce) {
  StartFromPanel();
  driver->Until([] { return Boss() && Boss()->GetOpeningStep() == BossCommon::OPENING_STEP::MOVIE; },
                "the starfish's entrance", 60);
  Shot("starfish-from-panel-intro");
  UntilSkill(Skill::SPIN, 60);
  driver->Wait(1);
  Shot("starfish-from-panel-main-phase");
  UntilSkill(Skill::BONUSPHASE, 30);
  driver->Wait(1);
  Shot("starfish-from-panel-bonus-phase");
  driver->Until([] { return Boss()->GetBossPhase() == 3 && Boss()->GetCurSkillType() == Skill::SPIN; },
                "the rubies' phase", 90);
  BubbleSlots(2);
  driver->Until([] { return Stage().IsGameEndProcessing(); }, "the stage's end", 30);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed);
  const int rubies = Stage().counters.bossD_Ruby;
  const int crystals = Stage().counters.bossD_Crystal;
  EXPECT_GE(rubies, 20);
  driver->Until("UIResultBoss/btnTimeoverMain", 60);
  // The rows count up to what the stage holds.
  const std::string shownRubies = Format("X {0}", rubies);
  driver->Until(
      [&] {
        const auto rows = FindVisible("UIResultBoss/lblBossDItems");
        return rows.size() == 3 && rows[1]->GetComponent<Label>()->PlainText() == shownRubies;
      },
      "the result's counts", 20);
  driver->Wait(0.5f);
  Shot("starfish-from-panel-result");
  const GameData& data = GameData::Get();
  EXPECT_EQ(data.ruby, rubies);
  EXPECT_EQ(data.crystal, crystals);
  driver->Tap("UIResultBoss/btnTimeoverMain");
  driver->Until("UIBossPanel", 30);
  EXPECT_EQ(data.ruby, rubies) << "the stage pays once";
  EXPECT_EQ(data.crystal, crystals);
}

}  // namespace
}  // namespace tambrel
