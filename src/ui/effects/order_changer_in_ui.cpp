/*
 * Places renderers in the draw order a number of steps from a widget. The widget is the stored
 * target sprite or the top one of the nearest panel; either way DrawTargetsBeside works out one
 * offset and hands it to whatever Targets() returns. ChangeOrderFromTargetSprite stores its
 * arguments in the fields, so a later ordering by panel still uses that distance.
 */
#include "ui/effects/order_changer_in_ui.h"

#include "engine/effects/effect_renderer.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace tambrel {

DEFINE_COMPONENT(OrderChangerInUI) {
  FIELDS(direction, isOnAwake, isSortingOrderChange, customRenderQueue);
  OPTIONAL_FIELDS(targetSprite);
}
DEFINE_COMPONENT(ParticleOrderChangerInUI) { OPTIONAL_FIELDS(particles); }
DEFINE_COMPONENT(RendererOrderChangerInUI) { OPTIONAL_FIELDS(renderers); }

Ref<Widget> TopOfNearestPanel(Node& node) {
  for (Ref<Node> outer = node; outer; outer = outer->Parent()) {
    // A panel that has no widget yet is passed over, and the search goes on upwards.
    const Ref<Panel> panel = outer->GetComponent<Panel>();
    if (panel && panel->LastWidget()) return panel->LastWidget();
  }
  return {};
}

void OrderChangerInUI::OnCreate() {
  if (isOnAwake) ChangeOrderFromTargetSprite(true, 0);
}

void OrderChangerInUI::ChangeOrderFromTargetSprite(bool sortingOrderChange, int renderQueue) {
  if (!targetSprite) return;
  isSortingOrderChange = sortingOrderChange;
  customRenderQueue = renderQueue;
  DrawTargetsBeside(targetSprite, isSortingOrderChange);
}

void OrderChangerInUI::DrawTargetsBeside(Ref<Widget> widget, bool takeSortingOrder, int base) {
  const int distance = customRenderQueue + 1;
  // With customRenderQueue 2 and base 0, UP gives 3 and DOWN gives -3; the extra one keeps a
  // distance of 0 off the widget's own place.
  const int offset = base + (direction == DIR::UP ? distance : -distance);
  for (const Ref<Renderer>& target : Targets()) {
    if (target) target->DrawBeside(widget, offset, takeSortingOrder);
  }
}

void ParticleOrderChangerInUI::ChangeOrderToTopFromUIPanel() {
  // Counted from the first queue after the panel's own, which is one past that of its last widget.
  if (const Ref<Widget> top = TopOfNearestPanel(GetNode())) DrawTargetsBeside(top, true, 1);
}

std::vector<Ref<Renderer>> ParticleOrderChangerInUI::Targets() {
  const auto effects =
      particles.empty() ? GetNode().GetComponentsInChildren<EffectRenderer>(Search::IncludeInactive) : particles;
  return {effects.begin(), effects.end()};
}

}  // namespace tambrel
