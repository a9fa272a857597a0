#include "engine/render/clip_area.h"

#include <algorithm>

namespace tambrel {
namespace {

// The fade of a hard edge, as a share of the area's size: well below a pixel.
constexpr float kHardEdge = 1e-4f;
constexpr Vec4 kClosedEdge{0, 0, 0, -1};

}  // namespace

ClipArea ClipArea::FromRect(const Rect& area, const Mat4& localToWorld, Vec2 softness) {
  // The node's own z axis is left out, because flat things are often given a z scale of 0.
  const Vec3 right(localToWorld[0]);
  const Vec3 up(localToWorld[1]);
  const Vec3 normal = glm::cross(right, up);
  const float normalSquared = glm::dot(normal, normal);
  if (!(normalSquared > 0 && area.Width() > 0 && area.Height() > 0)) return {{kClosedEdge}};

  const auto planeAlong = [origin = Vec3(localToWorld[3])](Vec3 axis) { return Vec4(axis, -glm::dot(axis, origin)); };
  const Vec4 localX = planeAlong(glm::cross(up, normal) / normalSquared);
  const Vec4 localY = planeAlong(glm::cross(normal, right) / normalSquared);
  const Vec4 one(0, 0, 0, 1);
  const Vec2 fade = glm::max(softness, area.Size() * kHardEdge);
  return {{(localX - one * area.min.x) / fade.x, (one * area.max.x - localX) / fade.x,
           (localY - one * area.min.y) / fade.y, (one * area.max.y - localY) / fade.y}};
}

bool ClipArea::Hides(const Bounds& bounds) const {
  return std::ranges::any_of(edges, [&](const Vec4& edge) { return bounds.IsBehind(edge); });
}

}  // namespace tambrel
