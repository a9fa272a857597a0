/*
 * Draws a ribbon through the places where the node has been. Each LateUpdate first ages the stored
 * points and trims the old end, then adds the node's position, so a new head starts at age 0. The
 * points stay oldest first, and trimming, width and texture all depend on that order.
 */
#include "engine/effects/trail.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/draw_list.h"

namespace tambrel {
namespace {

constexpr size_t kMaxPoints = 256;
// Points nearer than this part of the width would only make the ribbon's edge jitter.
constexpr float kLeastSpacing = 0.1f;

}  // namespace

DEFINE_COMPONENT(Trail, "trail") { FIELDS(life, width); }

void Trail::OnDisable() {
  EffectRenderer::OnDisable();
  Clear();
}

void Trail::LateUpdate() {
  Age(FrameStep());
  Follow(GetNode().WorldPosition());
}

// Dead points therefore come first. Between a live point of age 0.8 and a dead one of 1.2, the new
// tail lies halfway, where the age is 1; the two ages cannot be equal, so the division is sound.
void Trail::Age(float seconds) {
  for (Point& point : points) point.age += seconds / life;
  const auto alive = std::ranges::find_if(points, [](const Point& point) { return point.age < 1; });
  if (alive == points.end()) return Clear();
  if (alive == points.begin()) return;
  // The tail glides along its last segment instead of losing it at once.
  const auto tail = alive - 1;
  *tail = {Lerp(alive->position, tail->position, (1 - alive->age) / (tail->age - alive->age)), 1};
  points.erase(points.begin(), tail);
}

void Trail::Follow(Vec3 head) {
  points.reserve(kMaxPoints);
  if (!points.empty() && glm::distance(points.back().position, head) <= width * WorldUnit() * kLeastSpacing) return;
  // At the limit the oldest point makes room for the new head.
  if (points.size() == kMaxPoints) points.erase(points.begin());
  points.push_back({head});
}

void Trail::CheckContent() {
  EffectRenderer::CheckContent();
  if (!(life > 0 && width > 0)) throw std::invalid_argument("life and width must be above 0");
}

Vec3 Trail::HalfWidthAt(size_t index) const {
  // Measures from neighbour to neighbour; at either end the point stands in for the one it lacks.
  const Vec2 way(points[std::min(index + 1, points.size() - 1)].position - points[index > 0 ? index - 1 : 0].position);
  const float length = glm::length(way);
  if (length == 0) return Vec3(0);
  // A way of (3, 4) with a full width of 2 gives (-0.8, 0.6), which is 1 long. The zero test above
  // prevents a division by 0.
  return Vec3(-way.y, way.x, 0) * (width * WorldUnit() * SizeAt(points[index].age) / (2 * length));
}

std::optional<Bounds> Trail::WorldBounds() {
  if (points.size() < 2 || Frames().empty()) return std::nullopt;
  Vec3 low = points.front().position;
  Vec3 high = low;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 reach = glm::abs(HalfWidthAt(i));
    low = glm::min(low, points[i].position - reach);
    high = glm::max(high, points[i].position + reach);
  }
  return Bounds::Between(low, high);
}

void Trail::Draw(DrawList& list) {
  // Needs at least one frame; WorldBounds returns nothing when there is none.
  const SpriteFrame& frame = *Frames().front();
  list.SetTransform(Mat4(1));
  UseFrame(list, frame);
  Vertex corners[4];
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& [position, age] = points[i];
    const Vec3 side = HalfWidthAt(i);
    const float u = Lerp(frame.uv.max.x, frame.uv.min.x, age);
    const Color tint = ColorAt(age);
    // The last pair of corners becomes the near edge of the next quad, so neighbours join without
    // a gap. The first point only fills a pair.
    corners[0] = corners[1];
    corners[3] = corners[2];
    corners[1] = {position + side, {u, frame.uv.min.y}, tint};
    corners[2] = {position - side, {u, frame.uv.max.y}, tint};
    if (i > 0) list.AddQuads(corners);
  }
}

}  // namespace tambrel
