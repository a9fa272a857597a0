/*
 * Maps points and rectangles between the spaces of two nodes, and meets a segment with a node's
 * plane. MapPoint climbs from one node to an ancestor that both share, then goes down to the
 * other. A null node stands for the space above the root.
 */
#include "engine/widgets/node_space.h"

#include <cmath>

#include "engine/scene/node.h"

namespace tambrel {
namespace {

bool IsTurned(const Node& node) { return node.LocalEuler() != Vec3(0); }

Vec3 ToParent(const Node& node, Vec3 point) {
  // Scale, then rotation, then position; FromAncestor undoes them in the opposite order.
  point *= node.LocalScale();
  return node.LocalPosition() + (IsTurned(node) ? node.LocalRotation() * point : point);
}

Vec3 FromAncestor(const Node* ancestor, const Node* node, Vec3 point) {
  if (node == ancestor) return point;
  // Recurses to the ancestor first, so the steps are undone from the top down.
  point = FromAncestor(ancestor, node->Parent().Get(), point) - node->LocalPosition();
  if (IsTurned(*node)) point = glm::inverse(node->LocalRotation()) * point;
  const Vec3& scale = node->LocalScale();
  // An axis scaled to 0 has no inverse; it yields 0 instead of a division by zero.
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] != 0 ? point[axis] / scale[axis] : 0;
  return point;
}

}  // namespace

Vec2 MapPoint(Vec2 point, const Node* from, const Node* to) {
  Vec3 mapped(point, 0);
  for (; from && !(to && to->IsWithin(*from)); from = from->Parent().Get()) mapped = ToParent(*from, mapped);
  return FromAncestor(from, to, mapped);
}

Rect MapRect(const Rect& area, const Node* from, const Node* to) {
  const Vec2 corner = MapPoint(area.min, from, to);
  const Vec2 right = MapPoint({area.max.x, area.min.y}, from, to) - corner;
  const Vec2 up = MapPoint({area.min.x, area.max.y}, from, to) - corner;
  // The upright rectangle around the mapped one. An area of 100 by 20 turned by 90 degrees has
  // edges (0, 100) and (-20, 0), which gives 20 by 100.
  return Rect::FromCenter(corner + (right + up) * 0.5f, glm::abs(right) + glm::abs(up));
}

std::optional<PlaneHit> HitPlane(const Node& node, Vec3 from, Vec3 to) {
  // Solves origin + x * right + y * up = from + along * (to - from).
  const Mat4& world = node.WorldMatrix();
  const glm::dmat3 system{glm::dvec3(world[0]), glm::dvec3(world[1]), glm::dvec3(from) - glm::dvec3(to)};
  // There is no single solution when the segment runs parallel to the plane or the node is scaled
  // flat. The test also stops NaN and infinity.
  if (!std::isnormal(glm::determinant(system))) return std::nullopt;
  const Vec3 solution = glm::inverse(system) * (glm::dvec3(from) - glm::dvec3(world[3]));
  // `along` is not limited to 0 to 1, so the caller decides whether a hit beyond the segment
  // counts.
  return PlaneHit{Vec2(solution), solution.z};
}

}  // namespace tambrel
