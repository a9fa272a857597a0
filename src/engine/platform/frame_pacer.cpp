#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tambrel {

float FramePacer::WaitForFrame() {
  constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  // A late frame starts at once, but is not made up for by a burst of early ones.
  due = std::max(due + kPeriod, Clock::now());
  std::this_thread::sleep_until(due);
  // Measured between the due times, which are free of the sleep's jitter.
  return std::chrono::duration<float>(due - std::exchange(lastFrame, due)).count();
}

}  // namespace tambrel
