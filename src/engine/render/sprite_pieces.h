#pragma once

#include <algorithm>
#include <array>

#include "engine/base/math.h"
#include "engine/render/atlas.h"

// The ways to fill an area with a sprite. Each calls `emit(area, uv)` for every piece, in the terms of
// DrawList::AddQuad. `scale` is the size of one art unit in the area's units.
namespace tambrel {

// The borders keep their size, shrinking only when the area is too small for them, and the middle stretches.
template <class Emit>
void ForEachSlice(const SpriteFrame& sprite, const Rect& area, float scale, Emit emit) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  Vec2 fit(scale);
  for (const int axis : {0, 1}) {
    const float borders = low[axis] + high[axis];
    if (borders > 0) fit[axis] = std::min(scale, area.Size()[axis] / borders);
  }
  const std::array<Vec2, 4> cuts{area.min, area.min + low * fit, area.max - high * fit, area.max};
  const Vec2 uvLow(sprite.uv.min.x, sprite.uv.max.y);
  const Vec2 uvHigh(sprite.uv.max.x, sprite.uv.min.y);
  const Vec2 uvPerUnit = (uvHigh - uvLow) / sprite.size;
  const std::array<Vec2, 4> uvs{uvLow, uvLow + low * uvPerUnit, uvHigh - high * uvPerUnit, uvHigh};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      if (cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) continue;
      emit(Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
           Rect{{uvs[x].x, uvs[y + 1].y}, {uvs[x + 1].x, uvs[y].y}});
    }
  }
}

// Copies at natural size from the top left corner; the last column and row are cut short.
template <class Emit>
void ForEachTile(const SpriteFrame& sprite, const Rect& area, float scale, Emit emit) {
  constexpr int kMaxTilesAlong = 512;
  const Vec2 tile = sprite.size * scale;
  const int columns = std::min(CeilToInt(area.Width() / tile.x), kMaxTilesAlong);
  const int rows = std::min(CeilToInt(area.Height() / tile.y), kMaxTilesAlong);
  const auto corner = [&](int column, int row) {
    return Vec2(std::min(area.min.x + tile.x * column, area.max.x), std::max(area.max.y - tile.y * row, area.min.y));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rect piece{corner(column, row + 1), corner(column + 1, row)};
      emit(piece, Rect{sprite.uv.min, sprite.uv.min + sprite.uv.Size() * piece.Size() / tile});
    }
  }
}

}  // namespace tambrel
