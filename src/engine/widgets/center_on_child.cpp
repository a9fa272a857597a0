/*
 * Picks one of the node's active children by its position in the scroll view's space and springs
 * the view to it. Recenter and Step choose a child, and both hand it to CenterOn, which remembers
 * it as the starting point of the next Step.
 */
#include "engine/widgets/center_on_child.h"

#include <limits>

#include "engine/widgets/node_space.h"
#include "engine/widgets/scroll_view.h"

namespace tambrel {

DEFINE_COMPONENT(CenterOnChild) { FIELDS(springStrength); }

// The node must have a scroll view on or above it, since the result is dereferenced at once.
ScrollView& CenterOnChild::View() const { return *GetNode().GetComponentInParents<ScrollView>(); }

void CenterOnChild::OnEnable() { View().centering = this; }

template <class Visit>
void CenterOnChild::ForEachChild(Visit visit) const {
  const Node& space = View().GetNode();
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    if (child.IsActiveSelf()) visit(child, MapPoint(Vec2(0), &child, &space));
  }
}

std::optional<Rect> CenterOnChild::Span() const {
  std::optional<Rect> span;
  // The first point starts the rectangle, so the origin is not drawn into it; without shown
  // children the result stays empty.
  ForEachChild([&](Node&, Vec2 point) { span = span.value_or(Rect{point, point}).Union({point, point}); });
  return span;
}

void CenterOnChild::CenterOn(Node& child) {
  View().SpringToCenter(MapPoint(Vec2(0), &child, &View().GetNode()), springStrength);
  // Set before the callback, so a Step made inside `onCenter` already starts from this child.
  centered = child;
  onCenter(child);
}

void CenterOnChild::Recenter() {
  const Vec2 goal = View().RestingCenter();
  const Vec2 axes = View().Axes();
  Node* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  ForEachChild([&](Node& child, Vec2 point) {
    const float distance = glm::length((point - goal) * axes);
    if (distance >= least) return;
    least = distance;
    nearest = &child;
  });
  if (nearest) CenterOn(*nearest);
}

void CenterOnChild::Step(int direction) {
  const ScrollView& view = View();
  const Vec2 from = centered ? MapPoint(Vec2(0), centered.Get(), &view.GetNode()) : view.ViewCenter();
  const Vec2 forward = (view.MainAxis() == 0 ? Vec2(1, 0) : Vec2(0, -1)) * static_cast<float>(direction);
  Node* next = nullptr;
  float least = std::numeric_limits<float>::max();
  ForEachChild([&](Node& child, Vec2 point) {
    const float ahead = glm::dot(point - from, forward);
    // Passes over the present child, which is 0 ahead, and those behind. From x = 100 in a row at
    // 0, 100, 200 and 300, a step of 1 finds 100 and 200 ahead and takes the child at 200.
    if (ahead < 1 || ahead >= least) return;
    least = ahead;
    next = &child;
  });
  if (next) CenterOn(*next);
}

}  // namespace tambrel
