#pragma once

#include "core/app/math_datas.h"
#include "engine/scene/task.h"

namespace tambrel {

// Times one span, on the stage clock or in real time, and moves one value across it. Once the span is over, and before
// the first is started, every query gives the exact end.
class GameTimeObject {
 public:
  void StartTime(float seconds, float totalMovingValue = 0, float fromValue = 0, bool realTime = false);
  // Starts a span on the stage clock and lasts until it is over. The timer must outlive the task.
  Task StartTimeCoroutine(float seconds, float totalMovingValue = 0, float fromValue = 0);
  // The same move again from now; with its old length unless a positive one is given.
  void RestartTime(float seconds = 0);
  void TimeExtension(float extensionSec);
  void EndTime() { endTime = Now(); }

  bool IsEndTime() const { return Now() >= endTime; }
  float GetTimeRate() const;
  // 0 once the span is over.
  float GetElapsedSec() const;

  float GetLinearValue() const;
  float GetEaseValue(MathDatas::EASING easing, float easeValue) const;
  float GetEaseInValue(float easeValue) const { return GetEaseValue(MathDatas::EASING::IN, easeValue); }
  float GetEaseOutValue(float easeValue) const { return GetEaseValue(MathDatas::EASING::OUT, easeValue); }
  float GetEaseInOutValue(float easeValue) const { return GetEaseValue(MathDatas::EASING::INOUT, easeValue); }
  float GetEaseInBackValue(float easeValue) const { return GetEaseValue(MathDatas::EASING::INBACK, easeValue); }
  float GetEaseOutBackValue(float easeValue) const { return GetEaseValue(MathDatas::EASING::OUTBACK, easeValue); }

  float GetStartTime() const { return startTime; }
  float GetEndTime() const { return endTime; }
  float GetTotalSec() const { return totalSec; }

 private:
  float Now() const;

  float startTime = 0;
  float endTime = 0;
  float totalSec = 0;
  float startValue = 0;
  float totalValue = 0;
  bool isRealTime = false;
};

}  // namespace tambrel
