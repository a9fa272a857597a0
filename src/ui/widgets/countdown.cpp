/*
 * Splits seconds into units and runs the one-second loop of the timers. Tick passes the seconds
 * left to the subclass's RefreshLeftTime until the deadline has passed, then shows 0 and calls
 * onCompleteTimer. The Once methods stop that loop first, as it would overwrite their reading.
 */
#include "ui/widgets/countdown.h"

#include <algorithm>

#include "core/web/state/deadline.h"

namespace tambrel {

// For example, 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
TimeParts::TimeParts(int totalSeconds)
    : day(totalSeconds / 86400),
      hour(totalSeconds % 86400 / 3600),
      minute(totalSeconds % 3600 / 60),
      second(totalSeconds % 60) {}

TimeUnit TimeParts::LargestUnit() const {
  return day >= 1 ? TimeUnit::Day : hour >= 1 ? TimeUnit::Hour : minute >= 1 ? TimeUnit::Minute : TimeUnit::Second;
}

int TimeParts::In(TimeUnit unit) const {
  // Indexed by TimeUnit, so the order must match the enum; None gives 0.
  const int parts[] = {0, second, minute, hour, day};
  return parts[static_cast<int>(unit)];
}

// None is the floor: below Second comes None, and below None comes None again.
TimeUnit UnitBelow(TimeUnit unit) { return static_cast<TimeUnit>(std::max(static_cast<int>(unit) - 1, 0)); }

const char* UnitTextKey(TimeUnit unit) {
  constexpr const char* kKeys[] = {"", "TEXT_TIMER_ONLY_SECOND", "TEXT_TIMER_ONLY_MINUTE", "TEXT_TIMER_ONLY_HOUR",
                                   "TEXT_TIMER_ONLY_DAY"};
  return kKeys[static_cast<int>(unit)];
}

DEFINE_COMPONENT(Countdown) {}

void Countdown::RefreshTimeOnce(int deadline) {
  StopTimer();
  RefreshLeftTime(std::max(SecondsUntil(deadline), 0));
}

void Countdown::RefreshAgoTimeOnce(int agoSec) {
  StopTimer();
  RefreshAgoTime(agoSec);
}

Task Countdown::Tick() {
  // The deadline is read anew on each turn, so a change of leftSec moves a running timer. One that
  // has already passed completes at once, without onUpdateTimer.
  while (SecondsUntil(leftSec) >= 0) {
    RefreshLeftTime(SecondsUntil(leftSec));
    onUpdateTimer();
    co_await Seconds(1);
  }
  RefreshLeftTime(0);
  onCompleteTimer();
}

}  // namespace tambrel
