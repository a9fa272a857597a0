/*
 * Turns a picture and a shape into triangles for a draw list. Draw turns away empty input, then
 * sends a radial fill to DrawSector and the rest to DrawPieces. Both flip an area first and then
 * let VertexAt work out coordinates and colour from a point's place in it. A cut therefore crops
 * the picture instead of squeezing it.
 */
#include "engine/widgets/image_shape.h"

#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_pieces.h"

namespace tambrel {
namespace {

// A part of the shape's area, with the texture coordinates of its lower left and upper right corners.
struct Piece {
  Rect area;
  Vec2 uvLow, uvHigh;
};

// From an unflipped area and coordinates whose `min` is the top left corner.
Piece Flipped(const ImageShape& shape, const Rect& area, const Rect& uv) {
  // The lower left corner takes `uv.max.y`, because the coordinates' `min` is at the top.
  Piece piece{area, {uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
  for (const int axis : {0, 1}) {
    if (shape.flip != Flip::Both && shape.flip != (axis == 0 ? Flip::Horizontal : Flip::Vertical)) continue;
    // Mirrors about the middle of the whole shape. In an area from 0 to 100, a piece from 0 to 30
    // moves to 70 to 100. Swapping the coordinates as well reverses the picture inside the piece.
    const float mirror = shape.area.min[axis] + shape.area.max[axis];
    piece.area.min[axis] = mirror - area.max[axis];
    piece.area.max[axis] = mirror - area.min[axis];
    std::swap(piece.uvLow[axis], piece.uvHigh[axis]);
  }
  return piece;
}

Vertex VertexAt(const ImageShape& shape, const Piece& piece, Vec2 point) {
  // The piece must have some width and height. DrawPieces drops a piece with nothing left to show
  // before it gets here, and Draw has checked the area for DrawSector.
  const Vec2 across = (point - piece.area.min) / piece.area.Size();
  const Vec2 inArea = (point - shape.area.min) / shape.area.Size();
  return {Vec3(point, 0), glm::mix(piece.uvLow, piece.uvHigh, across),
          Lerp(shape.bottom, shape.top, inArea.y) * Lerp(shape.left, shape.right, inArea.x)};
}

// What a linear fill leaves of the area.
Rect FilledArea(const ImageShape& shape) {
  Rect filled = shape.area;
  if (shape.fill == Fill::None) return filled;
  const int axis = shape.fill == Fill::Horizontal ? 0 : 1;
  // A width of 200 filled to 0.25 hides 150: 0 to 50 is left, or 150 to 200 when inverted.
  const float hidden = filled.Size()[axis] * (1 - Clamp01(shape.fillAmount));
  if (shape.fillInverted) {
    filled.min[axis] += hidden;
  } else {
    filled.max[axis] -= hidden;
  }
  return filled;
}

void DrawPieces(const ImageShape& shape, const SpriteFrame& picture, DrawList& list) {
  const Rect filled = FilledArea(shape);
  QuadRun run(list);
  const auto draw = [&](const Rect& area, const Rect& uv) {
    const Piece piece = Flipped(shape, area, uv);
    // Cut after flipping, so the side that the fill starts from does not depend on the flip.
    const Vec2 low = glm::max(piece.area.min, filled.min);
    const Vec2 high = glm::min(piece.area.max, filled.max);
    if (low.x >= high.x || low.y >= high.y) return;
    run.Add({VertexAt(shape, piece, low), VertexAt(shape, piece, {low.x, high.y}), VertexAt(shape, piece, high),
             VertexAt(shape, piece, {high.x, low.y})});
  };
  switch (shape.mode) {
    case ImageMode::Simple: return draw(shape.area, picture.uv);
    case ImageMode::Sliced: return ForEachSlice(picture, shape.area, shape.borderScale, draw);
    case ImageMode::Tiled: return ForEachTile(picture, shape.area, shape.borderScale, draw);
  }
}

// A fan from the centre to the rim, with a point at each corner that the sector passes.
void DrawSector(const ImageShape& shape, const Piece& whole, DrawList& list) {
  static constexpr std::array<uint16_t, 18> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
  std::array<Vertex, 8> points;
  size_t count = 0;
  const auto add = [&](Vec2 fromCenter) {
    points[count++] = VertexAt(shape, whole, shape.area.Center() + fromCenter * shape.area.Size() * 0.5f);
  };
  const auto addRim = [&](float degrees) {
    const Vec2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    // Pushes the direction out to the edge of a square from -1 to 1, which `add` stretches over
    // the area. 0 degrees gives (0, 1), the middle of the top; 45 gives (1, 1), the top right
    // corner.
    add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  const float sweep = std::clamp(shape.fillSweep, 0.0f, 360.0f) * Clamp01(shape.fillAmount);
  // An inverted sector ends at `fillStart` instead of beginning there: a start of 0 with a sweep
  // of 90 covers -90 to 0.
  const float first = std::fmod(shape.fillStart, 360.0f) - (shape.fillInverted ? sweep : 0);
  const float last = first + sweep;
  add(Vec2(0));
  addRim(first);
  // Starts at the first corner strictly after `first`: 0 gives 45, and 45 gives 135, so the
  // starting point is not added twice. The test of `count` keeps a place for the last rim point.
  for (float corner = std::floor((first + 45) / 90) * 90 + 45; corner < last && count + 1 < points.size();
       corner += 90) {
    addRim(corner);
  }
  addRim(last);
  // Each point after the second adds a triangle. A sector from 0 to 90 has the centre and rim
  // points at 0, 45 and 90: 4 points, 2 triangles, 6 indices.
  list.AddTriangles(std::span(points).first(count), std::span(kFan).first((count - 2) * 3));
}

}  // namespace

void ImageShape::Draw(const SpriteFrame& picture, DrawList& list) const {
  // Written as a negated test so that a NaN is turned away as well.
  if (!(area.Width() > 0 && area.Height() > 0 && picture.size.x > 0 && picture.size.y > 0)) return;
  if (fill != Fill::None && !(fillAmount > 0)) return;
  if (fill == Fill::Radial) {
    DrawSector(*this, Flipped(*this, area, picture.uv), list);
  } else {
    DrawPieces(*this, picture, list);
  }
}

}  // namespace tambrel
