// Hurdles as a player meets them: in a real run, with a finger.

#include <gtest/gtest.h>

#include <algorithm>

#include "run/objects/game_red_zone.h"
#include "run/objects/hurdle.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// What the runner's GetY gives while it stands on ground drawn at row 0.
constexpr float kGround = 3.8f;

class HurdlePlay : public RunTest {
 protected:
  static double BaseScore() { return Stage().scoreData.GetBaseScore(); }
  // A hit that takes 50, as the ring's rim does below, then leaves the runner alive with half its
  // power, and the loss can be read from GetPower.
  static void GiveSpareLife() {
    Runner().SetMaxPower(100);
    Runner().SetPower(100);
  }
  void WaitFor(const std::function<bool()>& condition) { driver->Until(condition, "the hurdle to act", 4); }
  // Runs on to that column, and gives the greatest height on the way.
  float HighestUpTo(int column) {
    float highest = 0;
    WaitFor([&] {
      // The condition doubles as the sampler: each time the driver asks whether the column is
      // reached, the height is noted.
      highest = std::max(highest, Runner().GetY());
      return Column() >= column;
    });
    return highest;
  }
};

TEST_F(HurdlePlay, ARingPaysForAJumpThroughItButNotForItsRim) {
  Start({.course = R"(
    Q = RNG GRD=3
    F = RNG GRD=6
    14 |                                           Q                             F    |
    10 |             Q                                                                |
     0 |==============================================================================|)"});
  GiveSpareLife();
  // Each jump starts about nine columns before its ring. The first ring hangs at row 10, where the
  // jump passes through it; the other two hang at row 14, so the same jump meets them too low.
  JumpAt(4);
  RunTo(20);
  EXPECT_EQ(BaseScore(), 1000);
  JumpAt(34);
  JumpAt(64);
  // The second ring is behind the runner by now and has cost nothing, so the 50 lost further on is
  // the doing of the GRD=6 ring alone.
  EXPECT_EQ(Runner().GetPower(), 100);
  RunTo(78);
  EXPECT_EQ(BaseScore(), 1000);
  EXPECT_EQ(Runner().GetPower(), 50);
}

TEST_F(HurdlePlay, ABallIsAnnouncedBeforeItHurts) {
  Start({.course = R"(
    f = FB
    i = IB
    r = RFB
    flat*10
    4 |f   |
    0 |====|
    flat*24
    4 |r   |
    0 |====|
    flat*40
    4 |i   |
    0 |====|)"});
  // One case for each ball in the order of the drawing, f, r and i; the first two share their
  // alert and their debuff.
  const std::pair<const char*, SkillType> cases[] = {{"alertFire", SkillType::FIRE_DEBUFF},
                                                     {"alertFire", SkillType::FIRE_DEBUFF},
                                                     {"alertIce", SkillType::ICE_DEBUFF}};
  for (const auto& [alert, debuff] : cases) {
    // Filled up again for each ball, because the hit is recognised by the power falling below 100.
    GiveSpareLife();
    driver->Until(alert);
    const float warnedAt = StageClock::Get().time;
    WaitFor([] { return Runner().GetPower() < 100; });
    EXPECT_GT(StageClock::Get().time - warnedAt, 1) << Column();
    EXPECT_TRUE(Runner().IsSkillOn(debuff)) << Column();
    // The second ball brings the same debuff as the first, so one left running would let the next
    // check pass without a new hit.
    Runner().StopDebuffSkills();
  }
}

TEST_F(HurdlePlay, ABumpedBlockGivesOneCoinWithOrWithoutAMagnet) {
  Start({.course = R"(
    m = MAG
    k = BLOCK INOBJECT=COIN1 CRASHABLE=N
    e = BLOCK CRASHABLE=N
    8 |    e e k e e                                               e e k e e   |
    4 |                            m                                           |
    0 |========================================================================|)"});
  int coins = 0;
  // The two groups of blocks are alike and 56 columns apart, with the magnet between them, so the
  // first bump comes before it and the second after it.
  for (const int column : {6, 62}) {
    JumpAt(column, 0.1f);
    // Staying below 10 shows that the row of blocks at 8 stopped the jump from beneath, rather
    // than the runner passing over it.
    EXPECT_LT(HighestUpTo(column + 20), 10);
    // The count runs over the whole course, so it must grow by exactly one at each bump; a coin
    // paid twice would show.
    EXPECT_EQ(Counters().coinCount_inplay, ++coins);
  }
}

TEST_F(HurdlePlay, TheRedZoneFollowsAndCatchesARunnerWhoIsHeldUp) {
  Start({.course = R"(
    S = STONE
    flat*25
    2 |S   |
    0 |====|)"});
  Stage().championShipRedZoneCount = 1;
  Stage().SetRedZone(true);
  // A flat piece is 4 columns wide, so the stone stands at column 100 and the runner is still
  // running freely at 90. The zone should be close behind by then, without touching.
  RunTo(90);
  const float gap = Runner().GetX() - Stage().cameraManager->redZone->GetHitBox().right;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 20);
  // Too soon for the edge of the screen to have done it.
  driver->Until([] { return Runner().IsDying(); }, "the red zone", 1.3f);
}

TEST_F(HurdlePlay, ALauncherSwallowsAJumpAndATapShootsItOut) {
  Start({.course = R"(
    H = LAUNCHER SD=36
    9 |                H   |
    0 |====================|)"});
  JumpAt(9);
  WaitFor([] { return Runner().IsLaunched(); });
  driver->Wait(1);
  // After a second the runner is still at the launcher's column, so it is being held and not
  // carried on by the run.
  EXPECT_NEAR(Column(), 16, 1);
  Jump(0.05f);
  EXPECT_FALSE(Runner().IsLaunched());
  // Twice the launcher's row of 9, so the tap must have shot the runner upwards and not just let
  // it drop.
  EXPECT_GT(HighestUpTo(50), 18);
  EXPECT_FALSE(Runner().IsDying());
}

TEST_F(HurdlePlay, CloudsAndRoadsCarryTheRunnerOverAHole) {
  struct Case {
    const char* drawing;
    // The column, and for how long the finger stays.
    std::vector<std::pair<int, float>> taps;
  };
  const Case cases[] = {
      {"c = MC TX_0=0 TY_0=0 TX_1=35 TY_1=2 TS_1=1.6 MT=J\n 6 |              c|", {{1, 0.25f}}},
      {"i = ICEROAD\n 1 |            i   i   i   i   i   i   i   i   i   i|", {}},
      {"r = RL_1\n 9 |         r  r  r  r  r  r  r  r  r  r  r  r  r|", {{2, 0.25f}, {10, 2}}},
      {"b = BB DY=110\n d = PONG DY=90\n 2 |          b                       d|", {}},
  };
  // The ground row below is 60 columns and flat*5 adds 5 * 4 = 20, so the courses start at 0, 80,
  // 160 and 240. A change to either width must be matched here, or the taps land in the wrong
  // places.
  constexpr int kColumnsEach = 80;
  std::string course;
  for (const Case& each : cases) {
    course +=
        std::string(each.drawing) + "\n 0 |============                                        ========|\n flat*5\n";
  }
  Start({.course = course});

  int start = 0;
  for (const auto& [drawing, taps] : cases) {
    SCOPED_TRACE(drawing);
    for (const auto& [column, holdSec] : taps) JumpAt(start + column, holdSec);
    // The hole ends at column 52, so being past it and out of the air means standing on the far
    // side. A death ends the wait as well, so that the assertion can report the column where it
    // happened.
    WaitFor([&] { return Runner().IsDying() || (Column() > start + 52 && !Runner().IsAir()); });
    ASSERT_FALSE(Runner().IsDying()) << Column() - start;
    start += kColumnsEach;
    // The next case's taps count from its own start, so the runner is brought there first.
    RunTo(start);
  }
}

// Let go as soon as it is on, the road drops the runner at once, though it has not yet eased it onto its line.
TEST_F(HurdlePlay, ARainbowRoadLeftAtOnceLetsTheRunnerFall) {
  Start({.course = R"(
    r = RL_1
    9 |         r  r  r  r  r  r  r  r  r  r  r  r  r|
    0 |==============================================================|)"});
  JumpAt(2, 0.25f);
  RunTo(10);
  // The finger goes down before the runner reaches the road and stays until it stands on it, so
  // that letting go is what ends the ride.
  Press();
  WaitFor([] { return Runner().IsLandingRainbow() && !Runner().IsAir(); });
  Release();
  const float released = Runner().GetY();
  driver->Wait(0.45f);
  EXPECT_LT(Runner().GetY(), released - 8);
}

TEST_F(HurdlePlay, ATapLeavesACloud) {
  Start({.course = R"(
    c = MC TX_0=0 TY_0=0 TX_1=50 TY_1=0 TS_1=5
    6 |              c     |
    0 |====================|)"});
  JumpAt(1);
  // The cloud sets out from column 14 on a path 50 long, so at 40 the runner is still riding.
  // IsLaunched is true on a cloud as well as in a launcher.
  RunTo(40);
  EXPECT_TRUE(Runner().IsLaunched());
  Jump();
  WaitFor([] { return !Runner().IsAir(); });
  EXPECT_NEAR(Runner().GetY(), kGround, 0.1f);
}

TEST_F(HurdlePlay, TheBubbleItemTurnsAFireballIntoABubbleThatPays) {
  Start({.course = R"(
    b = ITEMBUBBLE
    f = FB
    4 |b                                                       f   |
    0 |============================================================|)"});
  RunTo(10);
  // The drawing has no hurdle but f, so the first one found is the fireball.
  const Ref<Hurdle> ball = GameObjectManager::Instance()->GetNode().GetComponentInChildren<Hurdle>();
  ASSERT_TRUE(ball);
  WaitFor([&] { return ball->IsBubbleChanged(); });
  driver->Wait(1);
  // The jump waits until the bubble is less than 5 ahead, so that the runner meets it in the air.
  WaitFor([&] { return ball->GetX() - Runner().GetX() < 5; });
  Jump();
  driver->Wait(1);
  EXPECT_EQ(Counters().bubbleCount_inplay, 1);
  EXPECT_EQ(BaseScore(), 200);
}

}  // namespace
}  // namespace tambrel
