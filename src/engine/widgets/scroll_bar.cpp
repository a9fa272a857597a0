/*
 * Maps a value from 0 to 1 onto a handle start from 0 to 1 - barSize, and back when dragged.
 */
#include "engine/widgets/scroll_bar.h"

#include "engine/widgets/picture_widget.h"

namespace tambrel {
namespace {

constexpr float kLeastBarSize = 0.1f;

}  // namespace

DEFINE_COMPONENT(ScrollBar, "scrollbar") {}

void ScrollBar::SetBarSize(float share) {
  barSize = std::max(Clamp01(share), kLeastBarSize);
  Refresh();
}

void ScrollBar::Refresh() {
  if (foreground) ShowPart(HandleStart(), HandleStart() + (barSize < 1 ? barSize : 0));
}

void ScrollBar::Slide(float place, bool justPressed) {
  if (barSize >= 1) return;
  if (justPressed) {
    grip = place - HandleStart();
    // A press beside the handle takes it by its middle.
    if (grip < 0 || grip > barSize) grip = barSize / 2;
  }
  // Inverts HandleStart: size 0.25, place 0.5 and grip 0.125 give 0.375 / 0.75 = 0.5.
  SetValue((place - grip) / (1 - barSize));
}

}  // namespace tambrel
