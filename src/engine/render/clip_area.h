#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace tambrel {

// A region of the world outside of which nothing is drawn. Each edge is a ramp: dot(edge, (point, 1)) is 0 where
// drawing vanishes and 1 where it is whole.
struct ClipArea {
  static constexpr Vec4 kOpenEdge{0, 0, 0, 1};

  // A rectangle in a node's space, however the node is turned. Drawing fades over `softness` units inside the edges.
  static ClipArea FromRect(const Rect& area, const Mat4& localToWorld, Vec2 softness = Vec2(0));

  bool Hides(const Bounds& bounds) const;
  bool operator==(const ClipArea&) const = default;

  std::array<Vec4, 4> edges{kOpenEdge, kOpenEdge, kOpenEdge, kOpenEdge};
};

}  // namespace tambrel
