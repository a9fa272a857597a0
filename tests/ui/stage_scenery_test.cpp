#include "app/game_options.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/templates/templates.h"
#include "stage/game_background_manager.h"
#include "stage/game_camera_manager.h"
#include "stage/land.h"
#include "support/run_fixture.h"
#include "ui/scenery/game_gradation_back_ground.h"

namespace tambrel {
namespace {

using StageScenery = RunTest;

TEST_F(StageScenery, TheLandBendsBehindTheShield) {
  Start({.course = "0 |============|"});
  GameOptions::SetGamePerformanceLevel(GameOptions::GAME_PERFORMANCE_HIGH);
  driver->Wait(1);
  ASSERT_TRUE(Runner().IsShieldVisible());

  int bent = 0;
  for (const Ref<Land>& land : Stage().GetNode().GetComponentsInChildren<Land>()) {
    bent += land->GetNode().GetComponentInChildren<Sprite>()->shaderValues.GetFloat("_IsUseShieldDistortion") > 0;
  }
  EXPECT_GT(bent, 0);
}

TEST_F(StageScenery, BothCamerasRiseIntoTheSkyAndThenItSparkles) {
  Start({.course = "0 |============|"});
  const auto sky = Templates::Instantiate<GameGradationBackGround>("Object/GameGradationBackGround",
                                                                   GameBackgroundManager::Instance()->GetNode());
  sky->Init();
  EXPECT_FALSE(sky->IsActiveSelf());
  driver->Wait(1);

  const float groundY = GameCameraManager::Instance()->GetY();
  sky->CameraMoving();
  driver->Wait(2);
  const Ref<Camera> camera = sky->GetNode().GetComponentInChildren<Camera>();
  EXPECT_EQ(camera->GetNode().LocalPosition().y, 190);
  EXPECT_NEAR(GameCameraManager::Instance()->GetY(), groundY + 190, 0.1f);
  EXPECT_TRUE(driver->Until("SkyEffect"));

  const auto isInRange = [&](const Node& node) {
    const float z = node.WorldPosition().z;
    return camera->layers.Contains(node.GetLayer()) && z > camera->nearClip && z < camera->farClip;
  };
  for (const Ref<Renderer>& part : sky->GetNode().GetComponentsInChildren<Renderer>()) {
    EXPECT_TRUE(isInRange(part->GetNode()));
  }
  EXPECT_FALSE(isInRange(Runner().GetNode()));
}

}  // namespace
}  // namespace tambrel
