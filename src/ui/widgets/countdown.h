#pragma once

#include "engine/scene/component.h"

namespace tambrel {

enum class TimeUnit { None, Second, Minute, Hour, Day };

// A number of seconds, as days, hours, minutes and seconds.
struct TimeParts {
  explicit TimeParts(int totalSeconds);

  // The largest unit that is not 0; Second at the least.
  TimeUnit LargestUnit() const;
  int In(TimeUnit unit) const;

  int day;
  int hour;
  int minute;
  int second;
};

TimeUnit UnitBelow(TimeUnit unit);
// The text key of a unit's name. The system texts and the game texts both have it.
const char* UnitTextKey(TimeUnit unit);

// What the timers share: a reading that is renewed every second until a deadline has passed, or its node is hidden.
class Countdown : public Component {
  COMPONENT(Countdown, Component);

 public:
  // Shows the first reading at once.
  void StartUpdateTime() { ticking.Restart(Tick()); }
  // The reading stays as it is.
  void StopTimer() { ticking.Stop(); }
  // These two stop the timer and show one reading.
  void RefreshTimeOnce(int deadline);
  void RefreshAgoTimeOnce(int agoSec);

  virtual void RefreshLeftTime(int sec) = 0;
  virtual void RefreshAgoTime(int agoSec) = 0;

  // A deadline, as DeadlineIn gives it: no duration.
  int leftSec = 0;
  Callback<> onCompleteTimer;

 protected:
  // After each reading before the deadline.
  Callback<> onUpdateTimer;

 private:
  Task Tick();

  TaskSlot ticking{this};
};

}  // namespace tambrel
