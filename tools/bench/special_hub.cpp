#include "bench/special_hub.h"

#include <chrono>
#include <optional>
#include <vector>

#include "bench/allocations.h"
#include "bench/game_steps.h"
#include "drive/driver.h"
#include "engine/input/key.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_special_panel.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// The cards grow, spread and turn in about a second and a half.
constexpr int kMostFrames = 60 * 5;
constexpr int kMostPopups = 8;

}  // namespace

void MeasureSpecialHub(Driver& driver) {
  // What the runs' days have left over the home screen goes first, as a player would close it.
  const Ref<Lobby> lobby = Lobby::Instance();
  for (int tries = 0; lobby && lobby->IsExistOpenedPopup() && tries < kMostPopups; ++tries) {
    driver.PressKey(Key::Escape);
    driver.Wait(0.5f);
  }
  // The first opening asks the server and makes the panel: timed as a whole, apart from the animation's frames.
  const auto isOpen = [&] {
    const Ref<UISpecialPanel> hub = lobby ? lobby->uiSpecialPanel : nullptr;
    return hub && hub->IsActiveInHierarchy();
  };
  const auto tapped = Clock::now();
  driver.Tap("uiSpecialButton/btnBase");
  for (int frame = 0; frame < kMostFrames && !isOpen(); ++frame) driver.Step();
  const double firstOpen = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();

  std::vector<double> milliseconds;
  std::vector<double> allocations;
  for (int frame = 0; frame < kMostFrames && isOpen() && lobby->uiSpecialPanel->IsAppearing(); ++frame) {
    const auto start = Clock::now();
    const uint64_t allocationsAtStart = AllocationsOnThisThread();
    driver.Step();
    const uint64_t made = AllocationsOnThisThread() - allocationsAtStart;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    allocations.push_back(static_cast<double>(made));
  }
  Print("special_hub_first_open_ms", isOpen() ? std::optional(firstOpen) : std::nullopt);
  Print("special_hub_appear_frame_cpu_ms_median", Median(milliseconds));
  Print("special_hub_appear_frame_cpu_ms_p99", Percentile99(milliseconds));
  Print("special_hub_appear_allocations_per_frame_median", Median(allocations));

  driver.Tap("UISpecialPanel/btnBack");
  driver.UntilGone("UISpecialPanel", 5);
}

}  // namespace tambrel
