/*
 * Sets widgets side by side, to the right of the node's origin, to the left of it or around it.
 * Adding and removing keep one gap fewer than there are widgets, but lay nothing out: positions
 * are set by Reposition, which reads the widths afresh.
 */
#include "ui/widgets/ui_widget_align_helper.h"

#include <algorithm>

#include "engine/widgets/widget.h"

namespace tambrel {

DEFINE_COMPONENT(UIWidgetAlignHelper) {
  FIELDS(align, spaces);
  OPTIONAL_FIELDS(widgets);
}

void UIWidgetAlignHelper::Reposition(Align newAlign) {
  align = newAlign;
  Reposition();
}

void UIWidgetAlignHelper::Reposition() {
  if (align == Align::None || !IsAllowedWidget()) return;
  float x = 0;
  if (align == Align::Center) {
    // Half of the row goes to the left of the origin: widths 100 and 50 with a gap of 10 start at
    // -80 and 30.
    for (size_t i = 0; i < widgets.size(); ++i) x -= Advance(i) / 2;
  }
  const bool leftwards = align == Align::Right;
  for (size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->pivot = leftwards ? Pivot::Right : Pivot::Left;
    widgets[i]->GetNode().SetLocalPosition(x, 0);
    x += leftwards ? -Advance(i) : Advance(i);
  }
}

float UIWidgetAlignHelper::Advance(size_t index) const {
  const bool hasGap = index + 1 < widgets.size() && index < spaces.size();
  return widgets[index]->Width() + (hasGap ? spaces[index] : 0);
}

void UIWidgetAlignHelper::GetWidgets() {
  RemoveAll();
  for (const Ref<Widget>& widget : GetNode().GetComponentsInChildren<Widget>()) AddWidget(widget);
}

void UIWidgetAlignHelper::AddWidget(Ref<Widget> widget) {
  if (!widget) return;
  if (&widget->GetNode() != &GetNode()) widget->GetNode().SetParent(GetNode());
  // Sized before the push: a third widget makes two gaps, the new one 0.
  spaces.resize(widgets.size());
  widgets.push_back(widget);
}

void UIWidgetAlignHelper::RemoveWidget() {
  if (widgets.empty()) return;
  widgets.pop_back();
  // The size is unsigned, so 0 - 1 would wrap to a huge number.
  spaces.resize(widgets.empty() ? 0 : widgets.size() - 1);
}

void UIWidgetAlignHelper::RemoveAll() {
  widgets.clear();
  spaces.clear();
}

bool UIWidgetAlignHelper::IsAllowedWidget() const {
  return !widgets.empty() && std::ranges::find(widgets, Ref<Widget>()) == widgets.end();
}

}  // namespace tambrel
