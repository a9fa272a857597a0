#pragma once

#include <functional>

#include "engine/scene/task.h"

namespace tambrel {

class Component;

// The repeat of a step button that is held down: after a pause it steps, ever faster, and once at its fastest in ever
// larger steps, until it is stopped. A refresh that clamps the count stops it.
class HoldRepeat {
 public:
  static constexpr float kHoldSec = 0.25f;
  static constexpr float kFirstRepeatSec = 0.15f;
  static constexpr float kRepeatSpeedUp = 0.9f;
  static constexpr float kFastestRepeatSec = 0.05f;

  // `step` adds its argument to the count and refreshes what shows it.
  HoldRepeat(Component* owner, std::function<void(int)> step);

  // Every press event ends the repeat under way; a press down starts a new one in that direction (1 or -1).
  void OnPress(bool pressed, int direction, int step);
  void Stop();
  bool IsAutomatic() const { return isAutomatic; }

 private:
  Task HoldCheck(int direction, int step);
  Task Repeat(int direction);

  std::function<void(int)> step;
  bool isAutomatic = false;
  int automaticValue = 0;
  float automaticSec = 0;
  TaskSlot holdCheck;
  TaskSlot repeat;
};

}  // namespace tambrel
