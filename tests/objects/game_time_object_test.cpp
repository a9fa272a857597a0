/*
 * Checks a timer that turns the time since its start into a value on a line or curve, by the stage
 * clock or by real time. The tests move the stage clock by writing to now, while world.Run lets
 * real time pass and tasks go on, so either clock can advance without the other.
 */
#include "run/objects/game_time_object.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Does nothing itself; it is the component that the waiting task is started on.
class Waiter final : public Component {
  COMPONENT(Waiter, Component);
};

DEFINE_COMPONENT(Waiter) {}

class GameTimeObjectTest : public testing::Test {
 protected:
  World world;
  float& now = StageClock::Get().time;
  GameTimeObject timer;
};

TEST_F(GameTimeObjectTest, MovesAlongItsCurveAndRestsAtTheEnd) {
  // A timer that was never started counts as ended.
  EXPECT_TRUE(timer.IsEndTime());
  now = 10;
  // One second, a change of 10 and a start of 5. Halfway, the line gives 5 + 10 * 0.5 = 10, easing
  // in 5 + 10 * 0.25 = 7.5 and easing out 5 + 10 * 0.75 = 12.5.
  timer.StartTime(1, 10, 5);
  now = 10.5f;
  EXPECT_FLOAT_EQ(timer.GetLinearValue(), 10);
  EXPECT_FLOAT_EQ(timer.GetEaseInValue(1), 7.5f);
  EXPECT_FLOAT_EQ(timer.GetEaseOutValue(1), 12.5f);
  EXPECT_GT(timer.GetEaseOutBackValue(1), 15);
  now = 11;
  EXPECT_EQ(timer.GetEaseInBackValue(1), 15);
  // Once the time is over this reads 0, not the second that has passed.
  EXPECT_EQ(timer.GetElapsedSec(), 0);
}

TEST_F(GameTimeObjectTest, CanBeExtendedEndedAndRestarted) {
  timer.StartTime(3, 10);
  now = 1;
  timer.TimeExtension(2);
  // The 3 s have become 5, so one second in is 1 / 5. This needs the clock to stand at 0 when the
  // test starts.
  EXPECT_FLOAT_EQ(timer.GetTimeRate(), 0.2f);
  timer.EndTime();
  EXPECT_EQ(timer.GetLinearValue(), 10);
  timer.RestartTime(0);
  // The restart at 1 keeps the extended length: 1 + 5 = 6.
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

// A record last read on the real clock still waits out a span on the stage clock, which the span's start is read from.
TEST_F(GameTimeObjectTest, AWaitedSpanKeepsToTheStageClockWhateverTheRecordReadBefore) {
  timer.StartTime(1, 0, 0, true);
  now = 100;
  const Ref<Waiter> waiter = Node::Create("waiter")->AddComponent<Waiter>();
  const TaskHandle wait = waiter->StartTask(timer.StartTimeCoroutine(2));
  world.Run(0.1f);
  EXPECT_TRUE(wait.IsRunning());
  now = 102;
  world.Run(0.1f);
  EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
}  // namespace tambrel
