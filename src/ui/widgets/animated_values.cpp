/*
 * Copies each animated field to the panel, picture or slider on the same node in every LateUpdate,
 * and does nothing if the node has no such widget. A value that other code sets on the widget
 * therefore lasts only until the next LateUpdate; change the field instead.
 */
#include "ui/widgets/animated_values.h"

#include "engine/widgets/panel.h"
#include "engine/widgets/picture_widget.h"
#include "engine/widgets/slider.h"

namespace tambrel {

DEFINE_COMPONENT(AnimatedClipping) { FIELDS(clipOffset); }
DEFINE_COMPONENT(AnimatedFill) { FIELDS(fillAmount); }
DEFINE_COMPONENT(AnimatedSlideValue) { FIELDS(value); }

void AnimatedClipping::LateUpdate() {
  if (const Ref<Panel> panel = GetComponent<Panel>()) panel->clipOffset = clipOffset;
}

void AnimatedFill::LateUpdate() {
  if (const Ref<PictureWidget> picture = GetComponent<PictureWidget>()) picture->fillAmount = fillAmount;
}

void AnimatedSlideValue::LateUpdate() {
  if (const Ref<Slider> slider = GetComponent<Slider>()) slider->SetValue(value);
}

}  // namespace tambrel
