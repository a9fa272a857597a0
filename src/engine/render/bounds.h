#pragma once

#include "engine/base/math.h"

namespace tambrel {

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center;
  Vec3 extents;  // Half the size.

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  // The box around a rectangle that lies in a node's x-y plane.
  static Bounds Around(const Rect& area, const Mat4& localToWorld) {
    const Vec3 right(localToWorld[0]);
    const Vec3 up(localToWorld[1]);
    const Vec2 middle = area.Center();
    const Vec2 half = area.Size() * 0.5f;
    return {Vec3(localToWorld[3]) + right * middle.x + up * middle.y, glm::abs(right * half.x) + glm::abs(up * half.y)};
  }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }

  // Whether every point of the box has dot(plane, (point, 1)) < 0.
  bool IsBehind(const Vec4& plane) const {
    const Vec3 normal(plane);
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0.0f;
  }
};

}  // namespace tambrel
