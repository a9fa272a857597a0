#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/math.h"

namespace tambrel {

// One of the nine named points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotFraction(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

inline Vec2 PointAt(const Rect& area, Vec2 fraction) { return area.min + area.Size() * fraction; }
inline Vec2 PointAt(const Rect& area, Pivot pivot) { return PointAt(area, PivotFraction(pivot)); }

// The rectangle of that size whose pivot lies at the origin.
inline Rect AreaAround(Pivot pivot, Vec2 size) {
  const Vec2 min = -size * PivotFraction(pivot);
  return {min, min + size};
}

}  // namespace tambrel
