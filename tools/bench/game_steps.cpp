/*
 * Gives the benchmarks their shared steps: moving the driven game between result, lobby and
 * practice list, reading memory from the process's own status, and reducing recorded frames to
 * printed figures. The loops that clear the result and the lobby count their turns and throw
 * StepFailure once patience runs out. A figure that could not be taken travels as an empty
 * optional as far as Print.
 */
#include "bench/game_steps.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/frame_log.h"
#include "drive/driver.h"
#include "engine/base/fault.h"
#include "engine/input/key.h"
#include "engine/platform/frame_pacer.h"

namespace tambrel {
namespace {

constexpr float kResultPatience = 60;
constexpr float kLobbyPatience = 60;
// A player waits this long for what covers the lobby to settle before pressing back.
constexpr int kFramesBeforeBack = 30;
constexpr int kRasterFrames = 4 * kFramesPerSecond;

}  // namespace

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::optional<double> SoftwareFps(Driver& driver, FrameLog& log, const std::function<void()>& play,
                                  const std::function<bool()>& isOver) {
  // Counts frames by the log's growth, so it ends only if the driver feeds this log or isOver
  // turns true. One play may add several frames and overshoot the target.
  const auto playUntil = [&](int frames) {
    while (!isOver() && std::ssize(log.milliseconds) < frames) play();
  };
  driver.GetApplication().SetRasterising(true);
  log.Clear();
  log.isRecording = true;
  playUntil(kRasterWarmUpFrames);
  log.Clear();
  playUntil(kRasterFrames);
  log.isRecording = false;
  driver.GetApplication().SetRasterising(false);
  return log.FramesPerSecond();
}

std::optional<double> MemoryLine(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow the name at once, so VmRS does not match VmRSS.
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
    std::istringstream fields(line.substr(name.size() + 1));
    double kilobytes = 0;
    if (fields >> kilobytes) return kilobytes / 1024;
  }
  return std::nullopt;
}

std::optional<double> Median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::ranges::sort(values);
  // Of four values this takes the third, the upper of the middle two, without averaging.
  return values[values.size() / 2];
}

std::optional<double> Percentile99(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::ranges::sort(values);
  // Up to 100 values this is the largest; of 200 it is index 198, the second largest.
  return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

void Print(std::string_view name, std::optional<double> value) {
  value ? fmt::print("{} {:.4g}\n", name, *value) : fmt::print("{} none\n", name);
}

void BackToLobby(Driver& driver) {
  driver.Until("UIResultChampionship", kResultPatience);
  // Rewards, ranks and guides come up over the result, some only after its buttons have come clear.
  const auto collectUntilClear = [&] {
    for (int frame = 0; !driver.CanTap("UIResultChampionship/btnClose"); ++frame) {
      if (frame > kResultPatience * kFramesPerSecond) throw StepFailure("the result's buttons never came clear");
      if (driver.CanTap("btnCollect")) {
        driver.Tap("btnCollect");
      } else if (driver.CanTap("UIGuidePopup/btnClose")) {
        // A guide to making the team stronger, after a run below the season's best: declined.
        driver.Tap("UIGuidePopup/btnClose");
      } else {
        driver.Step();
      }
    }
  };
  collectUntilClear();
  driver.Wait(2);
  // Something that came up during the wait may cover the close button again, so it is cleared once
  // more before the tap.
  collectUntilClear();
  driver.Tap("UIResultChampionship/btnClose");
  driver.Until("Lobby");
}

void ClearLobby(Driver& game) {
  for (int frame = 1; !game.CanTap("btnMenu"); ++frame) {
    if (frame > kLobbyPatience * kFramesPerSecond) throw StepFailure("the lobby's menu never came clear");
    // The count starts at 1, so 29 steps pass before the first back press.
    if (frame % kFramesBeforeBack == 0) {
      game.PressKey(Key::Escape);
    } else {
      game.Step();
    }
  }
}

bool MeasureApart(std::string_view what, const std::function<void()>& measure) {
  // Text still buffered here would be copied by fork and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    Guarded(what, measure);
    std::fflush(stdout);
    // _exit does not flush stdio, hence the flush before it, and it skips the exit handlers
    // inherited from the parent.
    _exit(TakeFaults().empty() ? 0 : 1);
  }
  int status = 0;
  // A child killed by a signal counts as failed too.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void OpenPracticeList(Driver& driver) {
  driver.Tap("btnMenu");
  driver.Tap("btnPractice");
  driver.Until("UIPracticePanel");
  driver.Wait(1.2f);
  driver.Tap("uiPracticeHurdle/btnPractice");
  driver.Until("UIPracticeHurdlePanel");
  driver.UntilGone("UIPopupPracticeLoading");
  driver.Wait(0.6f);
}

}  // namespace tambrel
