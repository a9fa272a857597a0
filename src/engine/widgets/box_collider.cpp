/*
 * Derives the rectangle that a collider covers, tests world-space segments against it and works
 * out its sorting order. The area is computed on demand: a negative size component means that it
 * comes from the node's widget, or else from its clipping panel. Enabling, disabling and moving
 * the collider mark the WidgetTree as outdated; `outerWidget` and `panel` come from that tree, so
 * Arrange runs before they are read.
 */
#include "engine/widgets/box_collider.h"

#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"

namespace tambrel {

DEFINE_COMPONENT(BoxCollider, "collider") {
  FIELDS(size, center);
  OPTIONAL_FIELDS(forwardTo);
}

Panel* BoxCollider::OwnClippingPanel() const {
  Panel* own = GetNode().FindComponent<Panel>();
  return own && own->clip ? own : nullptr;
}

Rect BoxCollider::UnscrolledArea() const {
  if (size.x < 0 || size.y < 0) {
    if (const Widget* widget = GetNode().FindComponent<Widget>()) return widget->Area();
    if (const Panel* own = OwnClippingPanel()) return Rect::FromCenter(own->center, own->size);
  }
  return Rect::FromCenter(center, glm::max(size, 0.0f));
}

Rect BoxCollider::Area() const {
  const Rect area = UnscrolledArea();
  const Panel* own = OwnClippingPanel();
  return own ? Rect{area.min + own->clipOffset, area.max + own->clipOffset} : area;
}

void BoxCollider::SetSize(Vec2 value) {
  // Read before `size` is written. While the collider follows, the centre comes from the widget or
  // panel, and the next line ends that.
  center = UnscrolledArea().Center();
  size = glm::max(value, 0.0f);
}

void BoxCollider::SetCenter(Vec2 value) {
  size = UnscrolledArea().Size();
  center = value;
}

bool BoxCollider::IsHitBy(Vec3 rayStart, Vec3 rayEnd) const {
  const std::optional<PlaneHit> hit = HitPlane(GetNode(), rayStart, rayEnd);
  // `along` runs from 0 at the segment's start to 1 at its end, so a plane met beyond either end
  // is a miss.
  if (!hit || hit->along < 0 || hit->along > 1) return false;
  const Rect area = Area();
  if (area.Width() <= 0 || area.Height() <= 0 || !area.Contains(hit->point)) return false;

  WidgetTree::Arrange();
  if (outerWidget && outerWidget->FinalAlpha() < WidgetTree::kLeastVisibleAlpha) return false;
  return !panel || (panel->FinalAlpha() >= WidgetTree::kLeastVisibleAlpha && panel->Shows(rayStart, rayEnd));
}

int BoxCollider::SortingOrder() const {
  WidgetTree::Arrange();
  const Widget* widget = GetNode().FindComponent<Widget>();
  return (widget ? widget->sortingOrder : 0) + (panel ? panel->FinalSortingOrder() : 0);
}

void BoxCollider::OnEnable() { WidgetTree::Outdate(*this, WidgetTree::Change::Shown); }

void BoxCollider::OnDisable() { WidgetTree::Outdate(*this, WidgetTree::Change::Hidden); }

void BoxCollider::OnHierarchyChanged() { WidgetTree::Outdate(*this, WidgetTree::Change::Moved); }

void BoxCollider::OnFieldsChanged() {
  if (size.x < 0 || size.y < 0) return;
  const Widget* widget = GetNode().FindComponent<Widget>();
  const Panel* own = OwnClippingPanel();
  // With a widget of 200 by 50, a collider of that size centred on 0 goes back to following. The
  // panel is compared only when there is no widget.
  const bool sharesSize =
      widget ? center == Vec2(0) && size == widget->Size() : own && center == own->center && size == own->size;
  if (sharesSize) size = Vec2(kFollow);
}

}  // namespace tambrel
