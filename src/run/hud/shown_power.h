#pragma once

#include <algorithm>

namespace tambrel {

// The power that a gauge shows one frame later: it eases towards the runner's, and never passes it. A gauge that falls
// below 1 is empty.
inline float EaseShownPower(float shown, float target, float frameSec) {
  constexpr float kEaseRate = 5;
  const float next = shown + (target - shown) * std::min(frameSec * kEaseRate, 1.0f);
  return next < 1 ? 0 : next;
}

}  // namespace tambrel
