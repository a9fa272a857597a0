/*
 * Checks how the stage camera follows a runner and how the background follows the camera, with no
 * game in progress. The fixture's Run steps the clock and the world, then the camera, then the
 * background, which takes the camera's fresh position. The camera cases start from one settled
 * view, x 114.2, y 14.8 and size 15, then change the runner or a setting and compare the result
 * after enough frames. The last case loads backgrounds by name instead.
 */
#include <gtest/gtest.h>

#include "drive/essentials.h"
#include "engine/render/camera.h"
#include "engine/render/quad.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "run/stage/game_background.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The camera and the background without a run: the test moves the point that they follow.
class StageView : public testing::Test {
 protected:
  void SetUp() override {
    StartEssentials();
    backgrounds = Templates::Instantiate<GameBackgroundManager>("Stage/Background");
    camera = Templates::Instantiate<GameCameraManager>("Stage/Camera");
    camera->Init();
    camera->SetLimitRangeLock(false);
    // Six frames let the camera settle, so a test may read its position at once, as the first one
    // does.
    Run(0.1f);
  }

  void Run(float seconds) {
    StageClock& clock = StageClock::Get();
    clock.deltaTime = 1.0f / 60;
    // Rounded, so that 0.1 s is 6 frames even if the float product falls just short. The camera
    // must be refreshed before the background, which reads its position in the same frame.
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
      clock.time += clock.deltaTime;
      world.Step();
      camera->Refresh(runner, 0);
      backgrounds->Refresh(false, camera->GetX(), camera->GetY(), 4.5f);
    }
  }

  // Declared before the references, so it is built before them and destroyed after them.
  World world;
  Ref<GameBackgroundManager> backgrounds;
  Ref<GameCameraManager> camera;
  Vec3 runner{100, 4, 0};
};

TEST_F(StageView, LeadsTheRunnerAndClimbsOnlyWhenItLeavesTheDeadZone) {
  EXPECT_FLOAT_EQ(camera->GetX(), 114.2f);
  camera->SetLimitViewPortY(0.7f, 0.3f, 0);
  // At size 15 the view is 30 high, from -0.2 to 29.8. A runner at 20 stands at 20.2 / 30 = 0.67
  // of it, below the 0.7 limit, so the camera stays.
  runner.y = 20;
  Run(0.1f);
  EXPECT_FLOAT_EQ(camera->GetY(), 14.8f);

  // Above the limit, the camera climbs just far enough: at y 34 the runner stands at (40 - 19) /
  // 30 = 0.7.
  runner.y = 40;
  Run(0.1f);
  EXPECT_NEAR(camera->GetViewPoint(runner).y, 0.7f, 0.001f);
  // The lower limit alone would pull the camera down to -4; it must stop at its resting height.
  runner.y = -10;
  Run(0.1f);
  EXPECT_FLOAT_EQ(camera->GetY(), 14.8f);
}

TEST_F(StageView, GoingBackToTheLastSizeDoesNotZoomAgain) {
  camera->SetGlobalCameraZoom(0.95f);
  camera->SetCameraSize(15, 0);
  // Repeated because an extra zoom would build up: the first return would already give 14.25 *
  // 0.95 = 13.54.
  for (int round = 0; round < 3; ++round) {
    camera->SetCameraSize(23, 0.4f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(backgrounds->bgCamera->orthographicSize, 23 * 0.95f);
    camera->SetCameraSizeToLast(3);
    Run(3.1f);
  }
  EXPECT_FLOAT_EQ(camera->GetRealTimeCameraSize(), 14.25f);
  // The lead shrinks with the zoom: 14.2 * 0.95 = 13.49.
  EXPECT_NEAR(camera->GetX() - runner.x, 13.49f, 0.1f);
}

// The cube boss waits for these sizes to be reached exactly, on a narrow screen too, where the view is drawn larger to
// keep the HUD's width.
TEST_F(StageView, ASizeEaseEndsExactlyOnItsTarget) {
  for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768)}) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    camera->RefreshCameraSizeRateFromUI();
    for (const float size : {14.0f, 18.0f, 20.0f, 22.0f}) {
      camera->SetCameraSize(size, 1);
      Run(0.5f);
      // Halfway through the one-second ease, this proves that the size is not set at once.
      EXPECT_NE(camera->GetRealTimeCameraSize(), size);
      Run(0.6f);
      EXPECT_EQ(camera->GetRealTimeCameraSize(), size) << screen.x;
    }
  }
}

TEST_F(StageView, AFocusEndsWhenItsTargetIsGone) {
  const Ref<Node> target = Node::Create("target");
  target->SetLocalPosition(50, 2);
  camera->SetSomeTarget(target, 4, 4.5f, 8.5f, 0.5f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(camera->GetX(), 54);
  EXPECT_FLOAT_EQ(camera->GetY(), 6.5f);
  EXPECT_FLOAT_EQ(camera->GetRealTimeCameraSize(), 8.5f);

  target->Destroy();
  // The runner never moved, so the camera must return to the view it had before the focus.
  Run(0.6f);
  EXPECT_FLOAT_EQ(camera->GetX(), 114.2f);
  EXPECT_FLOAT_EQ(camera->GetRealTimeCameraSize(), 15);
}

TEST_F(StageView, AShakeSwingsBothWaysAndDiesDown) {
  camera->ShakeCamera(1, 0, 0.5f, 80);
  // One frame for each swing: 1 to the left of 114.2, then 1 to the right.
  Run(1.0f / 60);
  EXPECT_NEAR(camera->GetX(), 113.2f, 0.02f);
  Run(1.0f / 60);
  EXPECT_NEAR(camera->GetX(), 115.2f, 0.02f);
  EXPECT_FLOAT_EQ(camera->GetY(), 14.8f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(camera->GetX(), 114.2f);
}

TEST_F(StageView, TheStripCoversTheViewAtEverySizeWhereverTheCameraJumps) {
  const auto set = Templates::Instantiate<GameBackground>("Backgrounds/Set", backgrounds->bgRoot);
  set->originalTextures = {Texture::FromPicture("sky", Picture(64, 64))};
  set->Init(false);
  backgrounds->background = set;

  for (const float size : {15.0f, 23.0f}) {
    camera->SetCameraSize(size, 0);
    // A small step, far jumps and a move backwards, each given only three frames to catch up.
    for (const float x : {0.0f, 1200.0f, 1230.0f, 50000.0f, -3000.0f}) {
      runner.x = x;
      Run(0.05f);
      std::optional<Rect> covered;
      for (const auto& tile : set->GetNode().GetComponentsInChildren<Quad>()) {
        const Rect area{Vec2(tile->WorldBounds()->Min()), Vec2(tile->WorldBounds()->Max())};
        // The first tile starts the union by itself; an empty rectangle at the origin would
        // stretch it.
        covered = covered.value_or(area).Union(area);
      }
      for (const float corner : {0.0f, 1.0f}) {
        EXPECT_TRUE(covered->Contains(backgrounds->bgCamera->ViewportToWorld({corner, corner, 0}))) << size << ' ' << x;
      }
    }
  }
}

TEST_F(StageView, AnUnknownOrEmptyBackgroundFallsBackToTheFirstWorldsAndAShownSetIsReused) {
  backgrounds->Init(false, "BG9_9");
  const Ref<GameBackground> fallback = backgrounds->background;
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->GetNode().Name(), "BG1_1");

  backgrounds->Init(false, "BG2_1");
  EXPECT_EQ(backgrounds->background->GetNode().Name(), "BG2_1");
  EXPECT_FALSE(fallback->GetNode().IsActiveSelf());

  backgrounds->Init(false, "");
  // The same object as before, not a second set of that name: hiding it must not have destroyed
  // it.
  EXPECT_EQ(backgrounds->background, fallback);
  EXPECT_TRUE(fallback->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
