/*
 * Times a move by comparing the clock with a stored start and end, so nothing has to be updated
 * each frame. StartTime stores the move, RestartTime stamps the times, and the queries work out
 * their answers when asked.
 */
#include "core/app/time_object.h"

#include "engine/scene/time.h"

namespace tambrel {

void TimeObject::StartTime(float seconds, float totalMovingValue, float fromValue) {
  totalSec = seconds;
  totalValue = totalMovingValue;
  startValue = fromValue;
  RestartTime(seconds);
}

Task TimeObject::StartTimeCoroutine(float seconds, float totalMovingValue, float fromValue) {
  StartTime(seconds, totalMovingValue, fromValue);
  co_await Until([this] { return IsEndTime(); });
}

void TimeObject::RestartTime(float seconds) {
  if (seconds > 0) totalSec = seconds;
  startTime = Time::Now();
  endTime = startTime + totalSec;
}

// Counted from the start, not from now: a 10 second timer extended by 5 at second 4 ends at second
// 15, and its rate drops from 0.4 to about 0.27.
void TimeObject::TimeExtension(float extensionSec) {
  totalSec += extensionSec;
  endTime = startTime + totalSec;
}

// totalSec is kept, so RestartTime(0) can still run the full duration again.
void TimeObject::EndTime() { endTime = Time::Now(); }

bool TimeObject::IsEndTime() const { return Time::Now() >= endTime; }

// The end test comes first and also covers a duration of 0, where start and end coincide, so there
// is no division by zero.
float TimeObject::GetTimeRate() const { return IsEndTime() ? 1.0f : GetElapsedSec() / totalSec; }

float TimeObject::GetElapsedSec() const { return IsEndTime() ? 0.0f : Time::Now() - startTime; }

float TimeObject::GetValue(MathDatas::EASING easing, float easeValue) const {
  if (IsEndTime()) return startValue + totalValue;
  return MathDatas::Ease(easing, GetElapsedSec(), startValue, totalValue, easeValue, totalSec);
}

}  // namespace tambrel
