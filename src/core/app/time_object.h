#pragma once

#include "core/app/math_datas.h"
#include "engine/scene/task.h"

namespace tambrel {

// A timed move of one value, on the engine's scaled clock. Once the time is up every query gives the exact end.
class TimeObject {
 public:
  void StartTime(float seconds, float totalMovingValue = 0, float fromValue = 0);
  // Starts the timer and lasts until it is over. The timer must outlive the task.
  Task StartTimeCoroutine(float seconds, float totalMovingValue = 0, float fromValue = 0);
  // The same move again from now; with its old duration unless a positive one is given.
  void RestartTime(float seconds);
  void TimeExtension(float extensionSec);
  void EndTime();

  bool IsEndTime() const;
  float GetTimeRate() const;
  // 0 once the time is up.
  float GetElapsedSec() const;
  float GetLinearValue() const { return GetValue(MathDatas::EASING::NONE, 0); }
  float GetEaseInValue(float easeValue) const { return GetValue(MathDatas::EASING::IN, easeValue); }
  float GetEaseOutValue(float easeValue) const { return GetValue(MathDatas::EASING::OUT, easeValue); }
  float GetEaseInOutValue(float easeValue) const { return GetValue(MathDatas::EASING::INOUT, easeValue); }

  float GetStartTime() const { return startTime; }
  float GetEndTime() const { return endTime; }
  float GetTotalSec() const { return totalSec; }

 private:
  float GetValue(MathDatas::EASING easing, float easeValue) const;

  float startTime = 0;
  float endTime = 0;
  float totalSec = 0;
  float startValue = 0;
  float totalValue = 0;
};

}  // namespace tambrel
