/*
 * Draws an outline into a grid of signed distances. For each edge, Measure lowers the distance of
 * the texels near it and Cross marks where rows pass over it. Texels then joins the two: the
 * distance gives the size of a value, and the running sum of the marks tells inside from outside.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tambrel {
namespace {

size_t Area(glm::ivec2 size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y); }

// Its edges are given in columns and rows, with the texels' centres at whole numbers.
class FieldMaker {
 public:
  FieldMaker(glm::ivec2 size, int spread)
      : size(size), spread(spread), nearestSquared(Area(size), spread * spread), turns(Area(size)) {}

  // Brings the texels within reach of the edge nearer.
  void Measure(Vec2 from, Vec2 to) {
    // Texels farther off than the spread are skipped, as they start out at that distance and
    // cannot come nearer.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to)) - spread + 1, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to)) + spread, size - 1);
    const Vec2 along = to - from;
    // Scaled so that the dot product below gives the position along the edge, 0 at `from` and 1 at
    // `to`. The lower limit prevents a division by zero for an edge without length.
    const Vec2 toShare = along / std::max(glm::dot(along, along), 1e-12f);
    for (int row = first.y; row <= last.y; ++row) {
      float* nearest = &nearestSquared[static_cast<size_t>(row) * size.x];
      const float y = row - from.y;
      for (int column = first.x; column <= last.x; ++column) {
        const float x = column - from.x;
        const float share = Clamp01(x * toShare.x + y * toShare.y);
        const float offX = x - share * along.x;
        const float offY = y - share * along.y;
        const float squared = offX * offX + offY * offY;
        nearest[column] = squared < nearest[column] ? squared : nearest[column];
      }
    }
  }

  // Notes, in each row that the edge crosses, the first texel beyond it.
  void Cross(Vec2 from, Vec2 to) {
    // The lower end counts and the upper does not. Edges from 1 to 3 and from 3 to 5 mark rows 1,
    // 2 and 3, 4, so their shared corner counts once. A level edge marks no row, which also keeps
    // the division below from being by zero.
    for (int row = CeilToInt(std::min(from.y, to.y)); row < std::max(from.y, to.y); ++row) {
      const int column = CeilToInt(std::lerp(from.x, to.x, (row - from.y) / (to.y - from.y)));
      turns[row * size.x + column] += to.y > from.y ? 1 : -1;
    }
  }

  std::vector<uint8_t> Texels() const {
    std::vector<uint8_t> texels(turns.size());
    int winding = 0;  // Back at 0 by the end of every row.
    for (size_t i = 0; i < texels.size(); ++i) {
      winding += turns[i];
      const float distance = std::sqrt(nearestSquared[i]) / spread;
      // At half the spread from the edge this gives 191.75 inside and 64.25 outside, before
      // conversion.
      texels[i] = ToInt<uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance));
    }
    return texels;
  }

 private:
  glm::ivec2 size;
  int spread;
  std::vector<float> nearestSquared;
  std::vector<int> turns;
};

}  // namespace

std::vector<uint8_t> MakeDistanceField(const Outline& outline, const Rect& area, int spread) {
  // Rows count downwards while the outline's y points up, hence the flip. The half puts the first
  // texel's centre at 0.
  const auto inTexels = [&](Vec2 point) { return Vec2(point.x - area.min.x, area.max.y - point.y) - 0.5f; };
  FieldMaker maker(glm::ivec2(area.Size()), spread);
  for (const auto& [from, to] : outline.Edges()) {
    maker.Measure(inTexels(from), inTexels(to));
    maker.Cross(inTexels(from), inTexels(to));
  }
  return maker.Texels();
}

}  // namespace tambrel
