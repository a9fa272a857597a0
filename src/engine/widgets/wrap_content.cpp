/*
 * Keeps the shown children within half a ring of the view's centre, a ring being itemSize times
 * their number. SortChildren lays them out once, and LateUpdate then shifts those that scrolling
 * has left too far off by whole rings, which keeps their spacing.
 */
#include "engine/widgets/wrap_content.h"

#include <cmath>

#include "engine/widgets/node_space.h"
#include "engine/widgets/scroll_view.h"

namespace tambrel {

DEFINE_COMPONENT(WrapContent) { FIELDS(itemSize); }

ScrollView& WrapContent::View() const { return *GetNode().GetComponentInParents<ScrollView>(); }

void WrapContent::OnEnable() { View().wrapping = this; }

void WrapContent::SortChildren() {
  const Vec3 step = View().MainAxis() == 0 ? Vec3(itemSize, 0, 0) : Vec3(0, -itemSize, 0);
  float place = 0;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    if (child.IsActiveSelf()) child.SetLocalPosition(step * place++);
  }
}

void WrapContent::LateUpdate() {
  const Node& node = GetNode();
  float ring = 0;
  for (int i = 0; i < node.ChildCount(); ++i) ring += node.Child(i).IsActiveSelf() ? itemSize : 0;
  if (ring <= 0) return;

  const ScrollView& view = View();
  const int axis = view.MainAxis();
  // Brought into this node's space, where the children's local positions can be compared with it.
  const float middle = MapPoint(view.ViewCenter(), &view.GetNode(), &node)[axis];
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    Vec3 position = child.LocalPosition();
    // The extra unit keeps a child that lies exactly opposite from hopping to and fro.
    if (!child.IsActiveSelf() || std::abs(position[axis] - middle) <= ring / 2 + 1) continue;
    // With five items of 100 and the middle at 0, a child at 260 is 0.52 rings off, which rounds
    // to 1, and lands at -240.
    position[axis] -= ring * std::round((position[axis] - middle) / ring);
    child.SetLocalPosition(position);
  }
}

}  // namespace tambrel
