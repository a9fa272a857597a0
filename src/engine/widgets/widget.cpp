/*
 * Gives a widget its size, place, draw order and final alpha. What depends on the tree, such as
 * the panel, the outer widget and the queue, is filled in by WidgetTree: changes here only mark it
 * outdated, and Order and FinalAlpha have it arranged before they read. Anchors work apart from
 * that: UpdateAnchors asks AnchorRect for the other's rectangle in the parent's space, then sets
 * size and position from it.
 */
#include "engine/widgets/widget.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_tree.h"

namespace tambrel {

DEFINE_COMPONENT(Widget, "widget") {
  FIELDS(size, pivot, depth, color, anchorLeft, anchorRight, anchorBottom, anchorTop, anchorArea, stretch, inset);
  OPTIONAL_FIELDS(anchorTo);
  float& alpha = color.a;
  FIELDS(alpha);
}

Vec2 Widget::Size() const {
  // A negative length stands for the natural one, which is only asked for when at least one axis
  // needs it.
  if (size.x >= 0 && size.y >= 0) return size;
  const Vec2 natural = NaturalSize();
  return {size.x >= 0 ? size.x : natural.x, size.y >= 0 ? size.y : natural.y};
}

float Widget::FinalAlpha() const {
  WidgetTree::Arrange();
  float alpha = panel ? panel->FinalAlpha() : 1.0f;
  for (const Widget* widget = this; widget; widget = widget->outerWidget.Get()) alpha *= Clamp01(widget->color.a);
  return alpha;
}

void Widget::SetDepth(int value) {
  depth = value;
  // Compared with the depth that the tree last used, not with the former value: OnFieldsChanged
  // passes in `depth` itself, already changed.
  if (depth != arrangedDepth) WidgetTree::Outdate(*this, WidgetTree::Change::Shown);
}

DrawOrder Widget::Order() {
  WidgetTree::Arrange();
  return {sortingOrder + (panel ? panel->FinalSortingOrder() : 0), arrangedQueue, 0};
}

std::optional<Bounds> Widget::WorldBounds() {
  const std::optional<Rect> area = DrawnArea();
  if (!area || FinalAlpha() < WidgetTree::kLeastVisibleAlpha) return std::nullopt;
  const Bounds bounds = Bounds::Around(*area, GetNode().WorldMatrix());
  if (panel && panel->Hides(bounds)) return std::nullopt;
  return bounds;
}

void Widget::Draw(DrawList& list) {
  const Color tint = color.WithAlpha(FinalAlpha());
  if (panel) panel->AddClips(list);
  DrawWidget(list, tint);
}

void Widget::OnEnable() {
  Base::OnEnable();
  WidgetTree::Outdate(*this, WidgetTree::Change::Shown);
  UpdateAnchors();
}

void Widget::OnDisable() {
  Base::OnDisable();
  WidgetTree::Outdate(*this, WidgetTree::Change::Hidden);
}

void Widget::OnHierarchyChanged() {
  Base::OnHierarchyChanged();
  WidgetTree::Outdate(*this, WidgetTree::Change::Moved);
}

void Widget::OnFieldsChanged() {
  Base::OnFieldsChanged();
  SetDepth(depth);
}

// In the parent node's space.
Rect Widget::AnchorRect() {
  const Ref<Node> parent = GetNode().Parent();
  Ref<Widget> other = anchorTo;
  // The search starts at the parent, or the widget would find itself.
  if (!other && parent && anchorArea == AnchorArea::Parent) other = parent->GetComponentInParents<Widget>();
  if (!other) return UiRoot::Area(anchorArea == AnchorArea::Screen ? ScreenArea::Screen : ScreenArea::Frame);
  // The other settles its own anchors first, so a chain of tied widgets comes out right whichever
  // of them is updated first.
  other->UpdateAnchors();
  return MapRect(other->Area(), &other->GetNode(), parent.Get());
}

void Widget::UpdateAnchors() {
  if (!(stretch || anchorLeft || anchorRight || anchorBottom || anchorTop) || followingAnchors) return;
  followingAnchors = true;  // Widgets may be tied to each other.
  const Rect other = AnchorRect();
  followingAnchors = false;

  Vec3 position = GetNode().LocalPosition();
  for (int axis = 0; axis < 2; ++axis) {
    std::optional<EdgeAnchor> low = axis == 0 ? anchorLeft : anchorBottom;
    std::optional<EdgeAnchor> high = axis == 0 ? anchorRight : anchorTop;
    if (stretch && !low) low = EdgeAnchor{0, inset[axis]};
    if (stretch && !high) high = EdgeAnchor{1, -inset[axis]};
    const auto line = [&](EdgeAnchor edge) { return PointAt(other, Vec2(edge.fraction))[axis] + edge.offset; };

    // Edges that cross give a length of 0. The size must be set before the position, because
    // Area() below is measured from it.
    if (low && high) size[axis] = std::max(line(*high) - line(*low), 0.0f);
    if (low) {
      // With a centred pivot and a width of 100, Area() begins at -50: a left line at -300 puts
      // the node at -250.
      position[axis] = line(*low) - Area().min[axis];
    } else if (high) {
      position[axis] = line(*high) - Area().max[axis];
    }
  }
  GetNode().SetLocalPosition(position);
}

}  // namespace tambrel
