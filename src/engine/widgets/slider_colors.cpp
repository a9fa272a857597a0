/*
 * Blends the two colours around the slider's value and gives the foreground the result.
 */
#include "engine/widgets/slider_colors.h"

#include "engine/widgets/picture_widget.h"
#include "engine/widgets/slider.h"

namespace tambrel {

DEFINE_COMPONENT(SliderColors) { FIELDS(colors); }

void SliderColors::LateUpdate() {
  if (colors.empty()) return;
  const Slider& slider = *GetComponent<Slider>();
  const int last = static_cast<int>(colors.size()) - 1;
  const float place = Clamp01(slider.Value()) * last;
  const int below = FloorToInt(place);
  // With three colours, 0.75 gives place 1.5, halfway from the second to the third. At 1 both are
  // the last.
  const Color color = Lerp(colors[below], colors[std::min(below + 1, last)], place - below);
  slider.foreground->color = color.WithAlpha(slider.foreground->Alpha());
}

}  // namespace tambrel
