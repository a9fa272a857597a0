/*
 * Puts boss items on top of the runner and checks what touching them does to the fight's clock,
 * the boss's health and the item itself. A touch is made either by refreshing the field's elements
 * directly or by running the stage, which also moves the item on. The star ball tests set the
 * ready boss data before starting the boss.
 */
#include "run/boss/boss_item.h"

#include <gtest/gtest.h>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "support/boss_stage.h"

namespace tambrel {
namespace {

class BossItems : public BossStage {
 protected:
  // An item that waits where the runner stands.
  Ref<BossItem> SpawnAtRunner(const std::string& code) {
    const float y = runner->GetY() + 2;
    field->SetNewBossItem(code, runner->GetX() + 0.5f, y, 1, y, 0, false, 1);
    // The new item is read back as the last active one, so nothing else may be spawned in between.
    return field->GetActiveBossItems().back();
  }
};

TEST_F(BossItems, WatchesGiveTimeAndShotsTakeItOnce) {
  struct Case {
    const char* code;
    float change;
    bool staysInPlay;
  };
  constexpr Case kCases[] = {{"WA", 10, false}, {"BL1", -2, true}, {"BL2", -2, true}, {"BB2", -2, true}};
  const Ref<StandInBoss> boss = StartBoss("1");
  for (const Case& item : kCases) {
    // Every case starts from 30 s again, so the changes do not add up: the watch ends at 40, each
    // bomb at 28.
    boss->SetDurationSec(30);
    const Ref<BossItem> spawned = SpawnAtRunner(item.code);
    if (std::string_view(item.code) == "BB2") {
      // The dash bomb flies its own way first; met before that, it still hurts.
      spawned->SetX(runner->GetX() + 0.5f);
    }
    // The item still overlaps the runner at the second refresh; were it counted twice, the watch
    // would give 50 and a bomb 26.
    field->RefreshAllElements(*runner);
    field->RefreshAllElements(*runner);
    EXPECT_EQ(boss->GetBossLeftSec(), 30 + item.change) << item.code;
    EXPECT_TRUE(spawned->IsHitChecked()) << item.code;
    EXPECT_EQ(spawned->IsActiveSelf(), item.staysInPlay) << item.code;
    field->RemoveAllFieldObjects();
    field->SetNewBoss("1", 1);
  }
}

TEST_F(BossItems, AStarBallTouchedWhileTheBossRushesFliesOffAndDealsNothing) {
  AudioManager::SetVolumeSound(0);
  GamePlayData::Get().readyBossId = "A";
  const Ref<StandInBoss> boss = StartBoss("1");
  boss->SetRush(true);
  const float health = boss->GetHealth();
  const Ref<BossItem> ball = SpawnAtRunner("SB");
  RunStage(0.25f);
  EXPECT_TRUE(ball->IsActiveSelf());
  EXPECT_GT(ball->GetX(), runner->GetX() + 40);
  EXPECT_GT(ball->GetY(), runner->GetY() + 18);
  // The flight takes 0.27 s: the ball is still out at 0.25 s and gone by 0.35 s.
  RunStage(0.1f);
  EXPECT_FALSE(ball->IsActiveSelf());
  EXPECT_EQ(boss->GetHealth(), health);
  EXPECT_EQ(ball->GetTotalBossAttackSec(), 0.27f);
}

// The boss stages' own sounds are not under test here.
TEST_F(BossItems, AStarBallSentBackFliesIntoTheDragonForAHundred) {
  AudioManager::SetVolumeSound(0);
  GamePlayData::Get().readyBossId = "E";
  GamePlayData::Get().readyBossMaxHp = 1000;
  const Ref<StandInBoss> boss = StartBoss("5");
  const Ref<BossItem> ball = SpawnAtRunner("SB");
  field->RefreshAllElements(*runner);
  EXPECT_TRUE(ball->IsHitChecked());
  // The touch is marked at once, but the damage waits for the ball to arrive: health is still 1000
  // after 0.3 s and 900 after 0.4 s.
  RunStage(0.3f);
  EXPECT_EQ(boss->GetHealth(), 1000);
  RunStage(0.1f);
  EXPECT_EQ(boss->GetHealth(), 900);
  EXPECT_FALSE(ball->IsActiveSelf());
}

TEST_F(BossItems, OutsideTheFightingStagesATouchedStarBallStaysPut) {
  AudioManager::SetVolumeSound(0);
  GamePlayData::Get().readyBossId = "B";
  StartBoss("2");
  const Ref<BossItem> ball = SpawnAtRunner("SB");
  field->RefreshAllElements(*runner);
  // Longer than the 0.4 s within which a ball sent at the dragon lands and disappears, so a ball
  // that had flown off would show here.
  RunStage(0.5f);
  EXPECT_TRUE(ball->IsHitChecked());
  EXPECT_TRUE(ball->IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
