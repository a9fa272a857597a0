#pragma once

#include "run/stage/stage_clock.h"

namespace tambrel {

// A flag that flips at a period of the stage clock, for things that blink.
class GameTimeFlicker {
 public:
  void Init(float period) {
    isFlicked = false;
    flickSec = period;
    flickedTime = StageClock::Get().time + period;
  }
  // The flip that is due keeps its time.
  void ChangeFlickSec(float period) { flickSec = period; }
  bool IsFlickedAndRefresh() {
    const float now = StageClock::Get().time;
    if (now >= flickedTime) {
      isFlicked = !isFlicked;
      flickedTime = now + flickSec;
    }
    return isFlicked;
  }

 private:
  float flickedTime = 0;
  float flickSec = 0;
  bool isFlicked = false;
};

}  // namespace tambrel
