/*
 * Takes the start time and allocation count before a frame, and appends the frame's cost after it.
 * While recording, each frame adds one entry to each vector, so equal indices mean the same frame.
 * Timing's hooks keep this log's address, so it must outlive their driver unmoved.
 */
#include "bench/frame_log.h"

#include "bench/allocations.h"
#include "drive/driver.h"

namespace tambrel {

DriverOptions FrameLog::Timing(DriverOptions options) {
  options.beforeFrame = [this] { Begin(); };
  options.afterFrame = [this] {
    if (driver) End(*driver);
  };
  return options;
}

void FrameLog::Begin() {
  start = Clock::now();
  allocationsAtStart = AllocationsOnThisThread();
}

void FrameLog::End(Driver& driver) {
  if (!isRecording) return;
  // Read before the log's own vectors grow.
  const uint64_t made = AllocationsOnThisThread() - allocationsAtStart;
  milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  allocations.push_back(static_cast<double>(made));
  drawCalls.push_back(driver.GetApplication().LastFrameStats().drawCalls);
}

void FrameLog::Clear() {
  milliseconds.clear();
  allocations.clear();
  drawCalls.clear();
}

std::optional<double> FrameLog::FramesPerSecond() const {
  double total = 0;
  for (const double frame : milliseconds) total += frame;
  // Two frames of 5 and 15 ms give 1000 * 2 / 20 = 100.
  if (milliseconds.empty() || total <= 0) return std::nullopt;
  return 1000 * static_cast<double>(milliseconds.size()) / total;
}

}  // namespace tambrel
