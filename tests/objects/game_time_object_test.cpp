#include "run/objects/game_time_object.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

class GameTimeObjectTest : public testing::Test {
 protected:
  World world;
  float& now = StageClock::Get().time;
  GameTimeObject timer;
};

TEST_F(GameTimeObjectTest, MovesAlongItsCurveAndRestsAtTheEnd) {
  EXPECT_TRUE(timer.IsEndTime());
  now = 10;
  timer.StartTime(1, 10, 5);
  now = 10.5f;
  EXPECT_FLOAT_EQ(timer.GetLinearValue(), 10);
  EXPECT_FLOAT_EQ(timer.GetEaseInValue(1), 7.5f);
  EXPECT_FLOAT_EQ(timer.GetEaseOutValue(1), 12.5f);
  EXPECT_GT(timer.GetEaseOutBackValue(1), 15);
  now = 11;
  EXPECT_EQ(timer.GetEaseInBackValue(1), 15);
  EXPECT_EQ(timer.GetElapsedSec(), 0);
}

TEST_F(GameTimeObjectTest, CanBeExtendedEndedAndRestarted) {
  timer.StartTime(3, 10);
  now = 1;
  timer.TimeExtension(2);
  EXPECT_FLOAT_EQ(timer.GetTimeRate(), 0.2f);
  timer.EndTime();
  EXPECT_EQ(timer.GetLinearValue(), 10);
  timer.RestartTime(0);
  EXPECT_EQ(timer.GetEndTime(), 6);
  EXPECT_EQ(timer.GetLinearValue(), 0);
}

TEST_F(GameTimeObjectTest, OnlyRealTimePassesWhileTheStageStands) {
  GameTimeObject realTimer;
  timer.StartTime(1);
  realTimer.StartTime(1, 0, 0, true);
  world.Run(1.1f);
  EXPECT_FALSE(timer.IsEndTime());
  EXPECT_TRUE(realTimer.IsEndTime());
}

}  // namespace
}  // namespace tambrel
