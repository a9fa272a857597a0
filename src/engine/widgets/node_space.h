#pragma once

#include <optional>

#include "engine/base/math.h"

namespace tambrel {

class Node;

// From one node's space to another's; null is the world. Only the poses between the two count, so the answer holds
// while a window that contains both is scaled to nothing.
Vec2 MapPoint(Vec2 point, const Node* from, const Node* to);
// The upright rectangle around the mapped one.
Rect MapRect(const Rect& area, const Node* from, const Node* to);

// Where a world-space line through two points meets a node's x-y plane.
struct PlaneHit {
  Vec2 point;   // In the node's space.
  float along;  // 0 at the first point, 1 at the second.
};
std::optional<PlaneHit> HitPlane(const Node& node, Vec3 from, Vec3 to);

}  // namespace tambrel
