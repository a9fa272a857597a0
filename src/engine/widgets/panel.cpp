/*
 * Combines a panel's own fade, order and clip with those of the panels above it by walking
 * outwards along outerPanel. The WidgetTree keeps that link, so the final alpha and order arrange
 * the tree before they read it. Changes of depth, enabling and hierarchy are reported back to the
 * tree through Outdate.
 */
#include "engine/widgets/panel.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"

namespace tambrel {

DEFINE_COMPONENT(Panel, "panel") { FIELDS(depth, alpha, sortingOrder, clip, center, size, clipOffset, softness); }

float Panel::FinalAlpha() const {
  WidgetTree::Arrange();
  return Clamp01(alpha) * (outerPanel ? outerPanel->FinalAlpha() : 1.0f);
}

int Panel::FinalSortingOrder() const {
  WidgetTree::Arrange();
  return sortingOrder + (outerPanel ? outerPanel->FinalSortingOrder() : 0);
}

void Panel::SetDepth(int value) {
  depth = value;
  // Compared with the arranged depth, not the previous one, because OnFieldsChanged passes in
  // depth itself, which has changed by then.
  if (depth != arrangedDepth) WidgetTree::Outdate(*this, WidgetTree::Change::Shown);
}

Ref<Widget> Panel::LastWidget() const {
  WidgetTree::Arrange();
  return IsActiveAndEnabled() ? lastWidget : nullptr;
}

void Panel::SetClipRegion(Vec2 regionCenter, Vec2 regionSize) {
  clip = true;
  center = regionCenter;
  size = regionSize;
}

ClipArea Panel::WorldClip() const { return ClipArea::FromRect(ClipRect(), GetNode().WorldMatrix(), softness); }

void Panel::ScrollTo(Vec2 localPosition) {
  Node& node = GetNode();
  const Vec2 oldPosition = node.LocalPosition();
  node.SetLocalPosition(Vec3(localPosition, node.LocalPosition().z));
  // Must follow the move: the old position, seen from the moved node, is the shift that keeps the
  // clip in place. Moving an unscaled, unrotated node from x 0 to 30 gives -30.
  clipOffset += MapPoint(oldPosition, node.Parent().Get(), &node);
}

bool Panel::Hides(const Bounds& bounds) const {
  return (clip && WorldClip().Hides(bounds)) || (outerPanel && outerPanel->Hides(bounds));
}

bool Panel::Shows(Vec3 rayStart, Vec3 rayEnd) const {
  if (clip) {
    const std::optional<PlaneHit> hit = HitPlane(GetNode(), rayStart, rayEnd);
    if (!hit || !ClipRect().Contains(hit->point)) return false;
  }
  return !outerPanel || outerPanel->Shows(rayStart, rayEnd);
}

void Panel::AddClips(DrawList& list) const {
  if (clip) list.AddClip(WorldClip());
  if (outerPanel) outerPanel->AddClips(list);
}

void Panel::OnEnable() { WidgetTree::Outdate(*this, WidgetTree::Change::Shown); }

void Panel::OnDisable() { WidgetTree::Outdate(*this, WidgetTree::Change::Hidden); }

void Panel::OnHierarchyChanged() { WidgetTree::Outdate(*this, WidgetTree::Change::Moved); }

}  // namespace tambrel
