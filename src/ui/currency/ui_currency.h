#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// A number that counts from one value to another.
class UICurrency : public Component {
  COMPONENT(UICurrency, Component);

 public:
  void Init(int value);
  void SetText(int value);
  // Drops a count that is running.
  void StartCounting(int start, int end, float sec, Callback<> onComplete = {});
  // Counts on from what is shown to the previous target plus the amount.
  void AddToValue(int amount, float sec, Callback<> onComplete = {});

  Ref<Label> lblValue;
  int nowValue = 0;
  int endValue = 0;

 private:
  Task RefreshProcess(int startValue, float totalSec, Callback<> onCompleteCounting);

  TaskSlot counting{this};
};

}  // namespace tambrel
