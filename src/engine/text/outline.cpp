#include "engine/text/outline.h"

#include <algorithm>
#include <cmath>

namespace tambrel {
namespace {

constexpr float kTolerance = 1.0f / 30;

}  // namespace

void Outline::LineTo(Vec2 point) {
  if (point != pen) edges.push_back({pen, point});
  pen = point;
}

void Outline::CurveTo(Vec2 control, Vec2 end) {
  CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

void Outline::CurveTo(Vec2 first, Vec2 second, Vec2 end) {
  const Vec2 start = pen;
  // A cubic strays from one straight edge by at most 3/4 of its bend, and from n edges by 1/n² of that.
  const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
  const int steps = CeilToInt(std::sqrt(0.75f * bend / kTolerance));
  for (int step = 1; step < steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const float s = 1 - t;
    LineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
  }
  LineTo(end);
}

Rect Outline::Bounds() const {
  Rect bounds{edges.front().from, edges.front().from};
  for (const Edge& edge : edges) bounds = bounds.Union({edge.to, edge.to});
  return bounds;
}

}  // namespace tambrel
