/*
 * Checks a field object's vertical motion and tile indices, and the hit box's choice of side,
 * against numbers worked out by hand. The fixture's step sets the shared stage clock and then
 * refreshes the object, so the object sees no time but what a test gives it. The hit box cases use
 * no clock and pass each move in directly.
 */
#include "run/runner/field_object.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "run/runner/field_hit_box.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

class FieldPhysics : public testing::Test {
 protected:
  void Step(float seconds, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      StageClock::Get().deltaTime = seconds;
      StageClock::Get().time += seconds;
      object->RefreshMovingDatas();
    }
  }

  World world;
  Ref<FieldObject> object = Node::Create("object")->AddComponent<FieldObject>();
};

TEST_F(FieldPhysics, AnArcIsTheSameAtAnyFrameRate) {
  for (const int frames : {3, 18, 72}) {
    object->SetLandWithY(0);
    object->SetJump(61);
    Step(0.3f / static_cast<float>(frames), frames);
    // 61 * 0.3 - 178 * 0.3² / 2 = 18.3 - 8.01 = 10.29, whether in 3 steps or in 72.
    EXPECT_NEAR(object->GetY(), 10.29f, 0.001f) << frames;
  }
}

TEST_F(FieldPhysics, ADropLockCapsTheFallWhichThenGoesOnFromThere) {
  object->SetJump(-10);
  object->LockDropSpeed(-2);
  Step(0.1f, 10);
  EXPECT_NEAR(object->GetY(), -2, 0.001f);
  object->UnlockDropSpeed();
  Step(0.1f);
  // GetDy is the move of one step, not a speed: 0.1 s at the capped 2 gives 0.2, and the fall
  // regained within the step adds 178 * 0.1² / 2 = 0.89.
  EXPECT_NEAR(object->GetDy(), -0.2f - 0.89f, 0.001f);
}

TEST_F(FieldPhysics, FlyingRampsFromItsPresentSpeedAndStopsAtTheTarget) {
  object->SetAir();
  object->LockFlySpeed(27, 240);
  Step(0.1f);
  EXPECT_NEAR(object->GetDy(), 2.4f, 0.001f);
  Step(0.1f);
  // A second step at 240 would reach a speed of 48; the target holds it at 27, which moves 2.7 in
  // 0.1 s.
  EXPECT_NEAR(object->GetDy(), 2.7f, 0.001f);
  object->LockFlySpeed(-25, -80);
  Step(0.1f);
  EXPECT_NEAR(object->GetDy(), 1.9f, 0.001f);
  Step(0.1f, 10);
  EXPECT_NEAR(object->GetDy(), -2.5f, 0.001f);
}

TEST_F(FieldPhysics, TilesAreClampedButThePositionIsNot) {
  object->marginBack = 1.2f;
  object->SetX(-0.5f);
  object->SetY(-3);
  EXPECT_EQ(object->GetIndexX(), 0);
  // The back edge lies at -0.5 - 1.2 = -1.7. Its index is rounded down, not cut towards zero, and
  // is not clamped as the index of the position is.
  EXPECT_EQ(object->GetBackIndexX(), -2);
  EXPECT_EQ(object->GetIndexY(), 0);
  EXPECT_EQ(object->GetY(), -3);
}

TEST_F(FieldPhysics, AHitNamesTheSideThatWasStruck) {
  using enum FieldHitBox::SIDE;
  const struct {
    // Where the runner stands after the step, so the side follows from where it came from: at 0
    // after a step of 2 it was at -2, outside, but after 0.5 it was inside already.
    Vec2 place;
    Vec2 step;
    FieldHitBox::SIDE side;
  } cases[] = {
      {{-2.01f, 0}, {1, 0}, NONE},  {{-2, 0}, {1, 0}, LEFT},     {{2, 0}, {-1, 0}, RIGHT},
      {{-2, 0}, {0, 0}, CENTER},    {{0, 0}, {0.5f, 0}, CENTER}, {{0, 0}, {2, 0}, LEFT},
      {{-1.9f, 1.5f}, {1, 0}, TOP}, {{0, 0}, {0, -2}, TOP},      {{0, -1.5f}, {0, 1}, BOTTOM},
      {{2.5f, 0}, {1, 0}, CENTER},  // Passed through within one step.
  };
  FieldHitBox obstacle;
  obstacle.RefreshData(0, 0, 0);
  for (const auto& [place, step, side] : cases) {
    FieldHitBox runner;
    runner.RefreshData(place.x, place.y, step.x);
    EXPECT_EQ(obstacle.GetHitDir(runner, step.x, step.y), side) << place.x << ' ' << place.y << ' ' << step.x;
  }
}

}  // namespace
}  // namespace tambrel
