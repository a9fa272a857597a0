#pragma once

#include <chrono>

namespace tambrel {

// Many effects count frames, so the rate is the same on every monitor.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameStep = 1.0f / kFramesPerSecond;

// Holds a loop to the frame rate in real time.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the last one began.
  float WaitForFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace tambrel
