#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/server_process.h"

namespace tambrel {

class Driver;
struct FrameLog;

// A short run, to go round lobby, run and result many times.
inline constexpr char kShortCourse[] = R"(
  c = C_1
  4 |  c c c c c c c        |
  0 |=================      |)";

// A line of /proc/self/status, in megabytes.
std::optional<double> MemoryLine(std::string_view name);

// The peak that /proc/self/status gives as VmHWM starts again from what is resident now.
void ResetPeakMemory();

// The frames of SoftwareFps that go uncounted.
inline constexpr int kRasterWarmUpFrames = 30;

// Every frame drawn as well, offscreen, and waited for, while `play` plays the scene one frame or more at a time: the
// first half second of frames goes uncounted, since it uploads the pictures and compiles the shaders that frames left
// undrawn did not, and the frames a second of the four seconds after it, or of those until `isOver`, come back. None
// when the scene was over before any frame was counted.
std::optional<double> SoftwareFps(Driver& driver, FrameLog& log, const std::function<void()>& play,
                                  const std::function<bool()>& isOver);

// The middle of the values, and the value that 99 in 100 do not pass; none of either without values.
std::optional<double> Median(std::vector<double> values);
std::optional<double> Percentile99(std::vector<double> values);

// Prints "name value", or "name none" for a figure that could not be taken.
void Print(std::string_view name, std::optional<double> value);

// Through the result, and past any reward or rank that it brings.
void BackToLobby(Driver& driver);

// Closes, as a player would with the back key, what a run's end may leave over the lobby: league results, rewards.
void ClearLobby(Driver& game);

// Runs the measure in a process of its own, so that what it holds stays out of the figures that follow; true when it
// ran without a fault.
bool MeasureApart(std::string_view what, const std::function<void()>& measure);

// The side menu's practice, and its list of hurdle stages at the first.
void OpenPracticeList(Driver& driver);

}  // namespace tambrel
