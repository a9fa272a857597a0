/*
 * Derives its answers from a start, an end and a length in seconds, compared with whichever clock
 * the span was started on, so nothing has to be updated between queries.
 */
#include "run/objects/game_time_object.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

float GameTimeObject::Now() const { return isRealTime ? Time::RealNow() : StageClock::Get().time; }

void GameTimeObject::StartTime(float seconds, float totalMovingValue, float fromValue, bool realTime) {
  isRealTime = realTime;
  totalSec = seconds;
  startValue = fromValue;
  totalValue = totalMovingValue;
  // The clock must be chosen before this, because RestartTime reads it for the start.
  RestartTime();
}

Task GameTimeObject::StartTimeCoroutine(float seconds, float totalMovingValue, float fromValue) {
  // On the stage clock, which its start is read from: a span begun there and read on the real clock would end at
  // no sensible time.
  StartTime(seconds, totalMovingValue, fromValue);
  // The test reads the current end, so a TimeExtension or EndTime during the wait moves the end of
  // the task too.
  co_await Until([this] { return IsEndTime(); });
}

void GameTimeObject::RestartTime(float seconds) {
  if (seconds > 0) totalSec = seconds;
  startTime = Now();
  endTime = startTime + totalSec;
}

void GameTimeObject::TimeExtension(float extensionSec) {
  totalSec += extensionSec;
  // Counted from the start, so the rate drops: 1 second into 2 is 0.5, and after 2 more are added
  // it is 0.25.
  endTime = startTime + totalSec;
}

// A span of no length is over at once, so the division is not reached with 0.
float GameTimeObject::GetTimeRate() const { return IsEndTime() ? 1.0f : (Now() - startTime) / totalSec; }

float GameTimeObject::GetElapsedSec() const { return IsEndTime() ? 0.0f : Now() - startTime; }

// A move from 2 by -1 stands at 1.5 halfway.
float GameTimeObject::GetLinearValue() const { return startValue + totalValue * std::clamp(GetTimeRate(), 0.0f, 1.0f); }

float GameTimeObject::GetEaseValue(MathDatas::EASING easing, float easeValue) const {
  if (IsEndTime()) return startValue + totalValue;
  return MathDatas::Ease(easing, Now() - startTime, startValue, totalValue, easeValue, totalSec);
}

}  // namespace tambrel
