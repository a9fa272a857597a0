/*
 * Checks the scenery around a run: how the land bends at the shield, how long camera effects last
 * and how the cameras rise into the sky. Every test first starts a course through the run fixture,
 * because the runner, the stage and the camera manager are read from that run. The effects and the
 * rise are then started by hand, and the tests look at the scene after set waits.
 */
#include <algorithm>
#include <vector>

#include "core/app/game_options.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/templates/templates.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/land.h"
#include "run/stage/scenery/game_gradation_back_ground.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

using StageScenery = RunTest;

TEST_F(StageScenery, TheLandBendsBehindTheShieldOnlyWhileItIsShown) {
  Start({.course = "0 |============|"});
  GameOptions::SetGamePerformanceLevel(GameOptions::GAME_PERFORMANCE_HIGH);
  driver->Wait(1);
  // The shield has to be up already, or an empty list below would say nothing about the bending.
  ASSERT_TRUE(Runner().IsShieldVisible());

  // The return type is spelled out so that the lambda hands back a reference and not a copy of the
  // values.
  const auto valuesOf = [](const Land& land) -> const ShaderValues& {
    return land.GetNode().GetComponentInChildren<Sprite>()->shaderValues;
  };
  // The land pieces whose tile is bent, each at the shield.
  const auto bent = [&] {
    std::vector<Ref<Land>> lands;
    for (const Ref<Land>& land : Stage().GetNode().GetComponentsInChildren<Land>()) {
      if (valuesOf(*land).GetFloat("_IsUseShieldDistortion") == 0) continue;
      // The position is checked inside the lambda, so each later call checks it again for the
      // runner's place at that moment.
      EXPECT_NEAR(valuesOf(*land).GetFloat("_ShieldX"), Runner().shieldRoot->WorldPosition().x, 0.01f);
      lands.push_back(land);
    }
    return lands;
  };
  const std::vector<Ref<Land>> first = bent();
  EXPECT_FALSE(first.empty());

  Runner().SetShieldVisible(false);
  driver->Wait(0.2f);
  EXPECT_TRUE(bent().empty());

  // Those that were straightened are bent again.
  Runner().SetShieldVisible(true);
  driver->Wait(0.2f);
  const std::vector<Ref<Land>> again = bent();
  // One piece in common is enough, as the run goes on during the waits and the shield may have
  // left other pieces behind.
  EXPECT_TRUE(std::ranges::any_of(first, [&](const Ref<Land>& land) { return std::ranges::count(again, land) > 0; }));
}

TEST_F(StageScenery, ACameraEffectShowsForItsTimeEachTimeItStarts) {
  Start({.course = "0 |============|"});
  driver->Wait(1);
  GameCameraManager& camera = *GameCameraManager::Instance();
  for (int round = 0; round < 2; ++round) {
    const Ref<GameGlobalEffect> bomb = camera.StartEffect(GameCameraManager::EFFECT_BOMB, 0.5f);
    driver->Wait(0.3f);
    EXPECT_TRUE(bomb->IsActiveSelf());
    // By now 0.7 seconds have passed since a start that asked for 0.5. The second round shows that
    // the effect can be started again after running out.
    driver->Wait(0.4f);
    EXPECT_FALSE(bomb->IsActiveSelf());
  }

  // Stopped early, it is over just the same the next time.
  camera.StartEffect(GameCameraManager::EFFECT_ALLKILL, 5);
  camera.StopEffect(GameCameraManager::EFFECT_ALLKILL);
  driver->Wait(0.1f);
  // Were anything left of the 5 seconds asked for before, the effect would still be showing after
  // 0.4.
  const Ref<GameGlobalEffect> allKill = camera.StartEffect(GameCameraManager::EFFECT_ALLKILL, 0.2f);
  driver->Wait(0.4f);
  EXPECT_FALSE(allKill->IsActiveSelf());
}

TEST_F(StageScenery, BothCamerasRiseIntoTheSkyAndThenItSparkles) {
  Start({.course = "0 |============|"});
  const auto sky = Templates::Instantiate<GameGradationBackGround>("Object/GameGradationBackGround",
                                                                   GameBackgroundManager::Instance()->GetNode());
  sky->Init();
  // Init leaves the sky hidden; CameraMoving is what brings it on.
  EXPECT_FALSE(sky->IsActiveSelf());
  driver->Wait(1);

  // The height is taken just before the rise, since the game's camera is measured from where it
  // stood and the sky's camera from its parent.
  const float groundY = GameCameraManager::Instance()->GetY();
  sky->CameraMoving();
  driver->Wait(2);
  const Ref<Camera> camera = sky->GetNode().GetComponentInChildren<Camera>();
  EXPECT_EQ(camera->GetNode().LocalPosition().y, 190);
  EXPECT_NEAR(GameCameraManager::Instance()->GetY(), groundY + 190, 0.1f);
  EXPECT_TRUE(driver->Until("SkyEffect"));

  // A camera draws a node when its layer is among the camera's and its depth lies between the clip
  // planes. World z is taken as that depth, so this holds for a camera at z 0 that looks along z.
  const auto isInRange = [&](const Node& node) {
    const float z = node.WorldPosition().z;
    return camera->layers.Contains(node.GetLayer()) && z > camera->nearClip && z < camera->farClip;
  };
  for (const Ref<Renderer>& part : sky->GetNode().GetComponentsInChildren<Renderer>()) {
    EXPECT_TRUE(isInRange(part->GetNode()));
  }
  // The runner must stay out of the sky camera's picture, or it would be drawn a second time.
  EXPECT_FALSE(isInRange(Runner().GetNode()));
}

}  // namespace
}  // namespace tambrel
