#pragma once

#include "drive/course.h"
#include "drive/run.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "support/journey.h"

namespace tambrel {

// A championship run in the real game, on a course that the test draws. Columns count from the drawing's first.
//
//   TEST_F(RunTest, AJumpReachesAHighStar) {
//     Start({.ride = "R001", .course = R"(
//       9 |      *     |
//       0 |============|)"});
//     JumpAt(0);
//     RunTo(12);
//     EXPECT_EQ(Counters().starCount_inplay, 1);
//   }
class RunTest : public Journey {
 protected:
  static constexpr float kFullJumpSec = 0.3f;

  // Launches the game and signs in, the first time. Returns as the runner sets off, in column -37.
  void Start(const RunPlan& plan) {
    if (!driver) Launch();
    StartRun(*driver, plan);
  }

  void RunTo(int column) { ReachColumn(*driver, kCourseStartColumn + column); }
  // A finger on a free part of the screen, until Release.
  void Press() { driver->Press(Vec2(options.size) * Vec2{0.5f, 0.55f}); }
  void Release() { driver->Release(); }
  void Jump(float holdSec = kFullJumpSec) {
    Press();
    driver->Wait(holdSec);
    Release();
  }
  void JumpAt(int column, float holdSec = kFullJumpSec) {
    RunTo(column);
    Jump(holdSec);
  }

  static GamePlay& Stage() { return *GamePlay::Instance(); }
  static Player& Runner() { return Stage().LocalRunner(); }
  static MissionCounters& Counters() { return Stage().counters; }
  static double Score() { return Stage().scoreData.GetTotalScore(); }
  static int Column() { return Runner().GetIndexX() - kCourseStartColumn; }
};

}  // namespace tambrel
