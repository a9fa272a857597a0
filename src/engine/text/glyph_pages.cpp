/*
 * Enters each glyph into a texture page the first time it is asked for and remembers where. Find
 * looks in `images` and on a miss passes the traced outline to Enter, which gets a block from
 * Reserve and leaves the field to be made by the page's update.
 */
#include "engine/text/glyph_pages.h"

#include <algorithm>
#include <utility>

#include "engine/text/distance_field.h"

namespace tambrel {
namespace {

constexpr int kPageSize = 2048;
constexpr int kTexelsPerEm = 64;
constexpr int kSpread = Texture::kDistanceRange / 2;
constexpr float kSpreadEms = static_cast<float>(kSpread) / kTexelsPerEm;

}  // namespace

// The rest of the spread is for smoothing the edge.
const float GlyphPages::kMaxGrowth = 0.8f * kSpreadEms;

// No growth gives 0.5 and kMaxGrowth gives 0.1. Anything above that is treated as kMaxGrowth.
float GlyphPages::EdgeFor(float growth) { return 0.5f - 0.5f * std::min(growth, kMaxGrowth) / kSpreadEms; }

const GlyphImage& GlyphPages::Find(Typefaces& typefaces, Glyph glyph) {
  // The key is unique only while glyph indices stay below 65536.
  const auto [entry, isNew] = images.try_emplace(glyph.face << 16 | glyph.index);
  if (isNew) entry->second = Enter(typefaces.Trace(glyph, kTexelsPerEm));
  return entry->second;
}

GlyphImage GlyphPages::Enter(Outline outline) {
  if (outline.Edges().empty()) return {};
  const Rect ink = outline.Bounds();
  const Rect area{glm::floor(ink.min) - Vec2(kSpread), glm::ceil(ink.max) + Vec2(kSpread)};
  const glm::ivec2 size(area.Size());
  const glm::ivec2 place = Reserve(size);
  // The function owns the outline and copies of the numbers, so it can run after Enter has
  // returned.
  pages.back()->UpdateWhenDrawn([=, outline = std::move(outline)](Texture& page) {
    page.Update(place.x, place.y, size.x, size.y, MakeDistanceField(outline, area, kSpread));
  });
  return {.page = pages.back().get(),
          .uv = {Vec2(place) / Vec2(kPageSize), Vec2(place + size) / Vec2(kPageSize)},
          .area = {area.min / Vec2(kTexelsPerEm), area.max / Vec2(kTexelsPerEm)}};
}

glm::ivec2 GlyphPages::Reserve(glm::ivec2 size) {
  // The row must be ended before the height is checked, since this moves the cursor down. At x =
  // 2000 a block 60 wide would reach 2060, so it starts the next row.
  if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (pages.empty() || cursor.y + size.y > kPageSize) {
    pages.push_back(Texture::Updatable("Glyphs", kPageSize, kPageSize, Texture::Format::Distance));
    cursor = {0, 0};
    rowHeight = 0;
  }
  rowHeight = std::max(rowHeight, size.y);
  return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace tambrel
