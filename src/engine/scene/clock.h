#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

namespace tambrel {

// The state behind the functions of time.h. Only the world moves it.
struct Clock {
  void Advance(float realSeconds);
  // Takes one fixed step out of the scaled time that has built up, if there is enough.
  bool TakeFixedStep();

  double now = 0;
  double realNow = 0;
  double fixedNow = 0;
  float step = 0;
  float realStep = 0;
  float smoothStep = 0;
  float smoothUnscaledStep = 0;
  float scale = 1;
  int64_t frame = 0;
  bool inFixedStep = false;
  std::optional<DateTime> simulatedStart;
};

}  // namespace tambrel
