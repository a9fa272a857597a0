/*
 * Checks the math helpers against fixed numbers, and TimeObject against the time that a World
 * runs.
 */
#include "core/app/math_datas.h"

#include <gtest/gtest.h>

#include "core/app/time_object.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using namespace MathDatas;

TEST(MathDatas, GivesTheValuesThatMotionIsTunedTo) {
  // Sines are expected as given here, not exact: sin 1° is nearer 0.01745. easeIn at half its time
  // has covered a quarter of 8, so 10 + 2 = 12; easeOut past its time stays at 10 + 8 = 18.
  const std::pair<float, float> cases[] = {
      {Sin(1), 0.0174f},
      {Sin(30), 0.5f},
      {Sin(210), -0.4999f},
      {Sin(275), -0.9960f},
      {Sin(-90), -1},
      {Sin(450), 1},
      {Sin(359.5f), -0.0087f},
      {Sin(-1e-9f), 0},
      {Atan2(1, 0), 1.57f},
      {Atan2(0, -1), PI},
      {GetDeltaAngle(10, 350), -20},
      {GetDeltaAngle(0, 540), -180},
      {easeIn(1, 10, 8, 1, 2), 12},
      {easeOut(4, 10, 8, 1, 2), 18},
      {easeInOut(3, 0, 8, 1, 4), 7},
      {easeOutBack(1, 0, 8, 0, 4), 2},
      {GetRoundOneDeciamlPlace(0.25f), 0.2f},
      {MathDatas::RoundToInt(-1.7f), -1},
      {RoundToLong(-2.5), -2},
  };
  for (const auto& entry : cases) EXPECT_NEAR(entry.first, entry.second, 1e-6f) << "case " << &entry - cases;
}

TEST(TimeObject, LandsExactlyOnItsEnd) {
  World world;
  TimeObject timer;
  timer.StartTime(0, 5, 1);
  EXPECT_EQ(timer.GetEaseInValue(1), 6);
  // From 1 by 8 in one second, extended to two: half way gives 1 + 4 = 5, the end 1 + 8 = 9.
  timer.StartTime(1, 8, 1);
  timer.TimeExtension(1);
  world.Run(1);
  EXPECT_NEAR(timer.GetLinearValue(), 5, 1e-4f);
  world.Run(1.1f);
  EXPECT_EQ(timer.GetEaseInOutValue(2), 9);
  EXPECT_EQ(timer.GetElapsedSec(), 0);
}

}  // namespace
}  // namespace tambrel
