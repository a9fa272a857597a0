#pragma once

#include <algorithm>

#include "engine/scene/time.h"

namespace tambrel {

// So many scaled seconds from now, for a motion written as a loop:
//   for (const Interval span(0.5f); span.IsRunning(); co_await NextFrame()) SetAlpha(span.Rate());
class Interval {
 public:
  explicit Interval(float seconds) : seconds(seconds) {}

  // A span of no length never runs, so nothing divides by it.
  bool IsRunning() const { return seconds > 0 && Elapsed() <= seconds; }
  float Elapsed() const { return Time::Now() - start; }
  float Rate() const { return std::clamp(Elapsed() / seconds, 0.0f, 1.0f); }

 private:
  float start = Time::Now();
  float seconds;
};

}  // namespace tambrel
