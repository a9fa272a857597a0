#include "bench/tutorial_overlay.h"

#include <optional>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/meta/ui_popup_tutorial.h"

namespace tambrel {
namespace {

constexpr float kMostSeconds = 20;
// The shop's lesson: line 2 highlights the card product and waits for the step's report, line 3 points at its
// purchase button and waits for the purchase.
constexpr int kHighlightLine = 2;
constexpr int kArrowLine = 3;
// How long the arrow's line is watched once it shows.
constexpr float kArrowSeconds = 2;

UIPopupTutorial& Overlay() { return *UIPopupTutorial::Instance(); }

bool IsOn(int line) {
  return UIPopupTutorial::IsOpen() && Overlay().GetTutorialType() == TutorialType::FORCE_4 &&
         Overlay().GetTutorialTextDataIndex() == line && Overlay().textBox->IsActiveInHierarchy();
}

// Taps the guide's lines on, as a player would, to `line`; false if the lesson never gets there.
bool ReadTo(Driver& game, int line) {
  while (!IsOn(line)) {
    const int before = Overlay().GetTutorialTextDataIndex();
    if (!game.StepUntil([] { return !Overlay().textBox->IsEffectActive(); }, kMostSeconds)) return false;
    if (!Overlay().IsClickBtn()) return game.StepUntil([line] { return IsOn(line); }, kMostSeconds);
    game.Tap("UIPopupTutorial/btnCover");
    if (!game.StepUntil([before] { return Overlay().GetTutorialTextDataIndex() > before; }, kMostSeconds)) return false;
  }
  return true;
}

void MeasureTutorialOverlay() {
  FrameLog log;
  Driver game(log.Timing());
  log.driver = &game;
  game.StartGame();
  SignInToTutorials(game);
  ClearLobby(game);

  ResetPeakMemory();
  game.Tap("btnShop");
  bool isMeasured = game.StepUntil([] { return IsOn(0); }, kMostSeconds);
  log.Clear();
  log.isRecording = true;
  isMeasured = isMeasured && ReadTo(game, kHighlightLine) && ReadTo(game, kArrowLine);
  if (isMeasured) game.Wait(kArrowSeconds);
  log.isRecording = false;
  Print("tutorial_overlay_frame_cpu_ms_median", isMeasured ? Median(log.milliseconds) : std::nullopt);
  Print("tutorial_overlay_frame_cpu_ms_p99", isMeasured ? Percentile99(log.milliseconds) : std::nullopt);
  Print("tutorial_overlay_allocations_per_frame_median", isMeasured ? Median(log.allocations) : std::nullopt);

  // The same line, drawn: the overlay's cover, the guide, its speech box and the arrow over the shop.
  const std::optional<double> fps = SoftwareFps(game, log, [&] { game.Step(); }, [] { return !IsOn(kArrowLine); });
  Print("tutorial_overlay_software_fps", isMeasured ? fps : std::nullopt);
  Print("tutorial_overlay_peak_rss_mb", isMeasured ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureTutorialOverlayApart() { return MeasureApart("tutorial_overlay", MeasureTutorialOverlay); }

}  // namespace tambrel
