// How a runner meets the land: leaps, slopes, edges and walls, and the moves that the stage imposes.

#include "engine/effects/particle_emitter.h"
#include "engine/scene/time.h"
#include "lone_runner.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

using RunnerMoving = LoneRunner;

// Slopes of four tiles, each two rows from the last.
std::string Slope(int firstRow, int count, bool up) {
  std::string line;
  // Slope(0, 3, true) gives "0:5,2:5,4:5," and Slope(4, 3, false) gives "4:6,2:6,0:6,".
  for (int i = 0; i < count; ++i) line += std::to_string(firstRow + (up ? 2 : -2) * i) + (up ? ":5," : ":6,");
  return line;
}

TEST_F(RunnerMoving, AFirstLeapHasItsMeasures) {
  Start();
  EXPECT_FLOAT_EQ(runner->GetY(), kGround);
  const float startX = runner->GetX();
  runner->Jump();
  Run(0.35f);
  // 61² / (2 * 178) = 10.45, reached after 61 / 178 = 0.343 s; the 21 frames above stop just past
  // it.
  EXPECT_NEAR(runner->GetY() - kGround, 10.45f, 0.01f);
  ASSERT_TRUE(RunToLanding());
  // Up and down take 2 * 0.343 s, which at a speed of 30 is 20.6.
  EXPECT_NEAR(runner->GetX() - startX, 20.6f, 0.5f);
  EXPECT_FLOAT_EQ(runner->GetY(), kGround);
  EXPECT_EQ(runner->GetJumpNum(), 0);
}

TEST_F(RunnerMoving, TheSecondTapLeapsAndSpinsAndAThirdDoesNothingOnFoot) {
  Start();
  runner->Jump();
  Run(0.35f);
  runner->Jump();
  Run(1 / 6.0f);
  EXPECT_NEAR(runner->GetAngle(), -187.5f, 1);
  runner->Jump();
  ASSERT_TRUE(RunToLanding());
  // The second leap starts from the top of the first with a power of 52, so it adds 52² / (2 *
  // 178) = 7.6. The third tap adds nothing.
  EXPECT_NEAR(runner->GetJumpTopPosY() - kGround, 10.45f + 7.6f, 0.1f);
  EXPECT_EQ(runner->GetAngle(), 0);
}

// A race's copy fades with its distance, and its swirl with it.
TEST_F(RunnerMoving, TheSwirlOfASecondLeapTakesTheRunnersAlpha) {
  Start();
  runner->Jump();
  Run(0.35f);
  runner->Jump();
  Step();
  const auto swirlAlpha = [&] {
    const Ref<Node> swirl = runner->GetGameEffectObj(RunnerEffect::JUMP2);
    // The swirl's full alpha is 163 of 255; dividing by that makes 1 mean a swirl that is not
    // dimmed.
    return swirl->GetComponentInChildren<ParticleEmitter>(Search::IncludeInactive)->color.a * 255 / 163;
  };
  // The order matters: if each alpha were multiplied onto the last, 0.25 after 0.5 would show as
  // 0.125, and 1 could not bring the swirl back.
  for (const float alpha : {0.5f, 0.25f, 1.0f}) {
    runner->SetPlayerAlphaColor(alpha);
    EXPECT_FLOAT_EQ(swirlAlpha(), alpha);
  }
}

TEST_F(RunnerMoving, ASpinCutShortByAWarpPutsOutItsSwirl) {
  Start();
  runner->Jump();
  Run(0.35f);
  runner->Jump();
  Step();
  // Without a swirl at this point, its absence after the warp would prove nothing.
  ASSERT_TRUE(runner->IsActiveGameEffect(RunnerEffect::JUMP2));
  runner->Warp(runner->GetX() + 100, kGround + 20, 1);
  Run(0.5f);
  EXPECT_FALSE(runner->IsActiveGameEffect(RunnerEffect::JUMP2));
}

TEST_F(RunnerMoving, AJumpLockRefusesTapsWhileItLasts) {
  Start();
  runner->SetJumpLock(0.2f);
  // Taps come at 0.15 s, within the lock of 0.2 s, and at 0.25 s, after it.
  Run(0.15f);
  runner->Jump();
  EXPECT_FALSE(runner->IsAir());
  Run(0.1f);
  runner->Jump();
  EXPECT_TRUE(runner->IsAir());
}

TEST_F(RunnerMoving, ATapJustAfterAnEdgeIsStillAFirstLeap) {
  // Two pits, one for each delay below.
  Start(Fields("-1", 10) + Fields("0:1", 5) + Fields("-1", 10) + Fields("0:1", 20));
  // Two frames past the edge a tap still has the full 61. After four frames it has 52, the power
  // that gives a second leap its 7.6.
  for (const auto& [delay, power] : {std::pair(2 * kFrame, 61.0f), std::pair(4 * kFrame, 52.0f)}) {
    ASSERT_TRUE(RunUntil([&] { return runner->IsAir(); }));
    Run(delay);
    runner->Jump();
    EXPECT_EQ(runner->GetLastJumpPower(), power);
    ASSERT_TRUE(RunToLanding());
  }
}

TEST_F(RunnerMoving, AHillSlowsTheClimbAndItsLongDescentIsAFastSlide) {
  Start(Slope(0, 8, true) + Fields("16:1", 6) + Slope(14, 8, false) + Fields("0:1", 30));
  const auto keepsToTheLandUntil = [&](float x) {
    const auto isOff = [&] {
      const float landY = MapDataManager::Instance()->GetLandingPosY(runner->GetX());
      return runner->IsAir() || runner->IsWallBumped() || std::abs(runner->GetY() - landY) > 0.001f;
    };
    // The run also stops when the runner leaves the land, so that is asked again to tell the two
    // endings apart. Reaching x without ever being off is what counts.
    return RunUntil([&] { return isOff() || runner->GetX() >= x; }) && !isOff();
  };
  // The climb is 8 * 6.4 = 51.2 long, the top reaches to 89.6 and the descent to 140.8, so 45, 135
  // and 200 lie near the end of the climb, near the end of the descent and on the flat.
  ASSERT_TRUE(keepsToTheLandUntil(kTrackX + 45));
  EXPECT_FLOAT_EQ(runner->GetNowSpeed(), 24);
  ASSERT_TRUE(keepsToTheLandUntil(kTrackX + 135));
  EXPECT_GT(runner->GetNowSpeed(), 48);
  EXPECT_EQ(runner->aniStatus, Player::STATUS::SLIDE);
  ASSERT_TRUE(keepsToTheLandUntil(kTrackX + 200));
  EXPECT_FLOAT_EQ(runner->GetNowSpeed(), 30);
  EXPECT_EQ(runner->aniStatus, Player::STATUS::RUN);
}

TEST_F(RunnerMoving, LeapsUpASlopeNeverStrikeAWall) {
  Start(Slope(0, 20, true) + Fields("40:1", 20));
  // Leaps again at each landing, all the way up. It ends at a wall or beyond the top, which is 128
  // from the start of the slope, and the check after it tells which.
  EXPECT_TRUE(RunUntil([&] {
    if (!runner->IsAir()) runner->Jump();
    return runner->IsWallBumped() || runner->GetX() > kTrackX + 140;
  }));
  EXPECT_FALSE(runner->IsWallBumped());
}

TEST_F(RunnerMoving, AWallHoldsTheRunnerUntilItLeapsOverAndCatchesUp) {
  Start(Fields("4:1", 50));
  ASSERT_TRUE(RunUntil([&] { return runner->IsWallBumped(); }));
  Run(0.2f);
  // The map widens a step by two tiles.
  EXPECT_NEAR(runner->GetFrontX(), kTrackX - 3.2f, 0.002f);
  // Held for 0.2 s, the runner has fallen behind by 30 * 0.2 = 6.
  EXPECT_NEAR(runner->GetScrollDamage(), 6, 0.01f);

  runner->Jump();
  ASSERT_TRUE(RunToLanding());
  EXPECT_FLOAT_EQ(runner->GetY(), kGround + 6.4f);
  const float lag = runner->GetScrollDamage();
  Run(1);
  // It makes up 2 a second, so a lag of 6 would take 3 seconds to close.
  EXPECT_NEAR(runner->GetScrollDamage(), lag - 2, 0.01f);
}

TEST_F(RunnerMoving, AStopBrakesWaitsAndSwallowsTheTapThatReleasesIt) {
  Start();
  const float startX = runner->GetX();
  runner->HitStopTrigger(1, 1, 0.5f, false, "", "idle");
  Run(1.2f);
  EXPECT_NEAR(runner->GetX() - startX, 10, 0.5f);
  EXPECT_TRUE(runner->IsStopTriggerEndTime());
  Run(2);
  // Long after the braking the runner still stands; it does not set off by itself.
  EXPECT_EQ(runner->GetNowSpeed(), 0);
  EXPECT_TRUE(runner->IsStopTriggerEndTime());
  Step();
  EXPECT_EQ(runner->GetNowSpeed(), 30);
  EXPECT_FALSE(runner->IsStopTriggerEndTime());

  // With this flag set the runner gets going again without a query or a tap.
  runner->HitStopTrigger(0, 0.5f, 0.5f, true, "", "idle");
  Run(1.1f);
  EXPECT_EQ(runner->GetNowSpeed(), 30);
}

// Its stop cannot hold a runner that is set up anew.
TEST_F(RunnerMoving, ARunnerSetUpAgainWhileAStopHoldsItSetsOffAfterItsOpening) {
  Start();
  runner->HitStopTrigger(1, 1, 0.5f, false, "", "idle");
  Run(2);
  // The setup below must meet a runner that is really held.
  ASSERT_EQ(runner->GetNowSpeed(), 0);
  runner->Init();
  runner->SetControllPlayer();
  // Waits out the protection in the same order as the fixture's own start: setup, control, wait,
  // then running.
  Run(1.5f);
  runner->SetOpeningToRunStatus();
  const float startX = runner->GetX();
  Run(1);
  EXPECT_NEAR(runner->GetX() - startX, 30, 1);
}

TEST_F(RunnerMoving, AWarpFliesStraightAndEndsInAHop) {
  Start();
  const float startX = runner->GetX();
  runner->Warp(startX + 200, kGround + 20, 1);
  Run(0.5f);
  EXPECT_NEAR(runner->GetX(), startX + 100, 0.01f);
  // Half the time gives half the height as well, so the path is a straight line and gravity has no
  // part in it.
  EXPECT_NEAR(runner->GetY(), kGround + 10, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return !runner->IsWarp(); }));
  EXPECT_FLOAT_EQ(runner->GetX(), startX + 200);
  Step();
  EXPECT_GT(runner->GetDy(), 0);
  // The hop counts as the first leap.
  EXPECT_EQ(runner->GetJumpNum(), 1);
}

TEST_F(RunnerMoving, TheFinishJumpIgnoresTapsAndGivesTheTimeScaleBack) {
  Start();
  // An uncommon scale, so that setting it back to a plain 1 would not pass for giving it back.
  Time::SetScale(1.08f);
  runner->JumpForEndTrigger();
  runner->Jump();
  // The tap has left the finish jump's own power in place.
  EXPECT_EQ(runner->GetLastJumpPower(), 55);
  EXPECT_TRUE(RunUntil([] { return Time::Scale() == 0.1f; }));
  // The slow motion comes together with a second, weaker leap that nobody tapped for.
  EXPECT_EQ(runner->GetLastJumpPower(), 35);
  Run(0.3f);
  EXPECT_EQ(Time::Scale(), 1.08f);
}

TEST_F(RunnerMoving, ACatchUpGainsItsDistanceAndEnds) {
  Start();
  const float startX = runner->GetX();
  runner->StartInterpolation(10, 2.5f);
  Run(2);
  // Two seconds at 30 make 60, and the catch-up adds its 10.
  EXPECT_NEAR(runner->GetX() - startX, 70, 0.4f);
}

}  // namespace
}  // namespace tambrel
