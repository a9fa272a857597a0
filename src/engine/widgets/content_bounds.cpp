/*
 * Walks down a tree of nodes and unites the areas of their widgets and colliders, each mapped into
 * one common space. The result stays empty when nothing takes up room.
 */
#include "engine/widgets/content_bounds.h"

#include "engine/widgets/box_collider.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

void Gather(const Node& node, const Node& space, std::optional<Rect>& bounds) {
  if (!node.IsActiveSelf()) return;
  const auto add = [&](const Rect& area) {
    // Left out so that an empty area does not pull the bounds towards its position. An area with
    // just one side of 0 still counts.
    if (area.Size() == Vec2(0)) return;
    const Rect mapped = MapRect(area, &node, &space);
    bounds = bounds ? bounds->Union(mapped) : mapped;
  };
  // Returns here, so content scrolled out of the clip does not stretch the bounds.
  if (const Panel* panel = node.FindComponent<Panel>(); panel && panel->clip) return add(panel->ClipRect());
  if (const Widget* widget = node.FindComponent<Widget>(); widget && widget->IsEnabled()) add(widget->Area());
  if (const BoxCollider* collider = node.FindComponent<BoxCollider>()) add(collider->Area());
  for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), space, bounds);
}

}  // namespace

std::optional<Rect> ContentBounds(const Node& node, const Node& space) {
  std::optional<Rect> bounds;
  Gather(node, space, bounds);
  return bounds;
}

std::optional<Rect> ChildrenBounds(const Node& node) {
  std::optional<Rect> bounds;
  for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), node, bounds);
  return bounds;
}

}  // namespace tambrel
