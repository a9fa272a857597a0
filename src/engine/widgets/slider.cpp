/*
 * Keeps a value from 0 to 1 and shows it on the foreground and the thumb. A press or drag goes
 * through Follow, which turns the touch into a place along the bar, to Slide and so to SetValue,
 * which redraws before it reports. The first touch to press holds the bar, and others are ignored
 * until it lets go.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/node_space.h"
#include "engine/widgets/picture_widget.h"

namespace tambrel {

DEFINE_COMPONENT(Slider, "slider") {
  FIELDS(foreground, value, direction);
  OPTIONAL_FIELDS(thumb);
}

void Slider::SetValue(float newValue) {
  // Clamped before it is compared, so setting 1.5 on a full bar reports nothing.
  newValue = Clamp01(newValue);
  if (std::exchange(value, newValue) == newValue) return;
  Refresh();
  onChange(newValue);
}

float Slider::Orient(float place) const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom ? 1 - place : place;
}

void Slider::ShowPart(float from, float to) {
  foreground->drawnPart = {{0, 0}, {1, 1}};
  // Orient can swap the ends: from right to left, 0 to 0.3 becomes 1 to 0.7, drawn as 0.7 to 1.
  foreground->drawnPart.min[Axis()] = std::min(Orient(from), Orient(to));
  foreground->drawnPart.max[Axis()] = std::max(Orient(from), Orient(to));
}

void Slider::Refresh() {
  if (!foreground) return;
  const float shown = Clamp01(value);
  if (foreground->fill == Fill::None) {
    ShowPart(0, shown);
  } else {
    foreground->fillAmount = shown;
  }
  if (!thumb) return;
  const Vec2 end = PointAt(foreground->Area(), Vec2(Orient(shown)));
  Vec3 position = thumb->LocalPosition();
  // Only the coordinate along the bar is replaced, so the thumb keeps its offset across it.
  position[Axis()] = MapPoint(end, &foreground->GetNode(), thumb->Parent().Get())[Axis()];
  thumb->SetLocalPosition(position);
}

void Slider::OnPress(const Touch& touch, bool pressed) {
  if (pressed && !holder) {
    holder = touch.id;
    Follow(touch, true);
  } else if (!pressed && holder == touch.id) {
    holder.reset();
    onDragFinished();
  }
}

void Slider::OnDrag(const Touch& touch) {
  if (holder == touch.id) Follow(touch, false);
}

void Slider::Follow(const Touch& touch, bool justPressed) {
  const std::optional<Vec2> point = touch.PointIn(foreground->GetNode());
  const Rect area = foreground->Area();
  const float length = area.Size()[Axis()];
  if (point && length > 0) Slide(Orient((*point - area.min)[Axis()] / length), justPressed);
}

void Slider::Slide(float place, bool) { SetValue(place); }

}  // namespace tambrel
