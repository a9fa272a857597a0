/*
 * Times the special modes' panel from the tap on its lobby button until it has finished appearing,
 * one driver step at a time, and prints the median and 99th percentile of the milliseconds and the
 * median of the allocations. Back is tapped at the end, and the panel has to be gone before the
 * driver is used further.
 */
#include "bench/special_hub.h"

#include <chrono>
#include <vector>

#include "bench/allocations.h"
#include "bench/game_steps.h"
#include "drive/driver.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_special_panel.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// The cards grow, spread and turn in about a second and a half.
constexpr int kMostFrames = 60 * 5;

}  // namespace

void MeasureSpecialHub(Driver& driver) {
  driver.Tap("uiSpecialButton/btnBase");
  const Ref<Lobby> lobby = Lobby::Instance();
  std::vector<double> milliseconds;
  std::vector<double> allocations;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const Ref<UISpecialPanel> hub = lobby ? lobby->uiSpecialPanel : nullptr;
    // Tested before the step, so frames in which the panel is missing, inactive or still appearing
    // are all counted.
    if (hub && hub->IsActiveInHierarchy() && !hub->IsAppearing()) break;
    const auto start = Clock::now();
    const uint64_t allocationsAtStart = AllocationsOnThisThread();
    driver.Step();
    const uint64_t made = AllocationsOnThisThread() - allocationsAtStart;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    allocations.push_back(static_cast<double>(made));
  }
  Print("special_hub_appear_frame_cpu_ms_median", Median(milliseconds));
  Print("special_hub_appear_frame_cpu_ms_p99", Percentile99(milliseconds));
  Print("special_hub_appear_allocations_per_frame_median", Median(allocations));

  driver.Tap("UISpecialPanel/btnBack");
  driver.UntilGone("UISpecialPanel", 5);
}

}  // namespace tambrel
