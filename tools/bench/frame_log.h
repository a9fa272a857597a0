#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "drive/driver.h"

namespace tambrel {

// What each of the game's frames took, on the game's own thread: fed by the driver's calls before and after a frame.
struct FrameLog {
  using Clock = std::chrono::steady_clock;

  // These options with every frame of the driver made from them timed here, once `driver` names it.
  DriverOptions Timing(DriverOptions options = {});
  void Begin();
  void End(Driver& driver);
  void Clear();
  // Frames a second, had the recorded frames followed one another with no pause between them.
  std::optional<double> FramesPerSecond() const;

  Driver* driver = nullptr;
  bool isRecording = false;
  Clock::time_point start;
  uint64_t allocationsAtStart = 0;
  std::vector<double> milliseconds;
  std::vector<double> allocations;
  std::vector<double> drawCalls;
};

}  // namespace tambrel
