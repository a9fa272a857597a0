/*
 * Checks a boss stage's portal effect and its clear box against stage time. Each test starts boss
 * 1, calls the boss's method directly, then runs the stage in short stretches. The stretches add
 * up, so changing one moves the later checks too.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "run/boss/boss_common.h"
#include "run/objects/trigger.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "support/boss_stage.h"

namespace tambrel {
namespace {

using BossEndings = BossStage;

TEST_F(BossEndings, ThePortalOpensStaysForItsDelayAndCloses) {
  const Ref<StandInBoss> boss = StartBoss("1");
  boss->BossPortalEffect(5, 2, 0.5f);
  const Ref<Node> set =
      GameCameraManager::Instance()->GetMainGameCamera()->GetNode().Parent()->FindChild("BossResultEffects");
  ASSERT_TRUE(set);
  const auto& sources = set->GetComponent<GameGlobalModeEffect>()->effectSources;
  // One digit per source in list order, so a single comparison also catches a source that is on
  // when it should be off.
  const auto shown = [&] {
    std::string states;
    for (const Ref<GameGlobalEffect>& source : sources) states += source->IsActiveSelf() ? '1' : '0';
    return states;
  };
  EXPECT_EQ(set->LocalPosition().x, boss->GetX() + 5);
  EXPECT_EQ(shown(), "1000");
  RunStage(0.65f);
  EXPECT_EQ(shown(), "1100");
  // 0.6 + 0.567 + 1.2 s, and then its own delay; each wait ends at the frame after.
  RunStage(2.15f);
  // 0.65 + 2.15 = 2.8 s have run, just short of the 0.6 + 0.567 + 1.2 + 0.5 = 2.867 s; the next
  // 0.2 s passes it.
  EXPECT_EQ(shown(), "1100");
  RunStage(0.2f);
  EXPECT_EQ(shown(), "1001");
  RunStage(7.2f);
  EXPECT_EQ(shown(), "0001");
  RunStage(3);
  EXPECT_EQ(shown(), "0000");
}

TEST_F(BossEndings, TheRunnerStopsForTheClearBoxOnlyWithinReach) {
  const Ref<StandInBoss> boss = StartBoss("1");
  const Ref<GameTrigger> box = Templates::Instantiate<GameTrigger>("Triggers/Trigger");
  box->SetX(runner->GetX() + 10);
  boss->BossClearBoxOpen(box);
  RunStage(0.2f);
  EXPECT_FALSE(runner->IsHitStopTrigger());
  // From 10 away the runner was not stopped; 7.5 is near enough for the flag to be set within 0.05
  // s.
  runner->SetX(box->GetX() - 7.5f);
  RunStage(0.05f);
  EXPECT_TRUE(runner->IsHitStopTrigger());
}

}  // namespace
}  // namespace tambrel
