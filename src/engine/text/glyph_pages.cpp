#include "engine/text/glyph_pages.h"

#include <algorithm>

#include "engine/text/distance_field.h"

namespace tambrel {
namespace {

constexpr int kPageSize = 2048;
constexpr int kTexelsPerEm = 64;
constexpr int kSpread = 16;
// Glyphs are traced at this many times the field's resolution.
constexpr int kReduction = 4;
constexpr float kSpreadEms = static_cast<float>(kSpread) / kTexelsPerEm;

}  // namespace

// The rest of the spread is for smoothing the edge.
const float GlyphPages::kMaxGrowth = 0.8f * kSpreadEms;

float GlyphPages::EdgeFor(float growth) { return 0.5f - 0.5f * std::min(growth, kMaxGrowth) / kSpreadEms; }

const GlyphImage& GlyphPages::Find(Typefaces& typefaces, Glyph glyph) {
  const auto [entry, isNew] = images.try_emplace(glyph.face << 16 | glyph.index);
  if (isNew) {
    entry->second =
        Enter(MakeDistanceField(typefaces.Rasterize(glyph, kTexelsPerEm * kReduction), kReduction, kSpread));
  }
  return entry->second;
}

GlyphImage GlyphPages::Enter(const GlyphBitmap& field) {
  if (field.pixels.empty()) return {};
  if (cursor.x + field.width > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (pages.empty() || cursor.y + field.height > kPageSize) {
    pages.push_back(Texture::Updatable("Glyphs", kPageSize, kPageSize, Texture::Format::Distance));
    cursor = {0, 0};
    rowHeight = 0;
  }
  pages.back()->Update(cursor.x, cursor.y, field.width, field.height, field.pixels);

  const Vec2 place(cursor);
  const Vec2 texels(field.width, field.height);
  cursor.x += field.width;
  rowHeight = std::max(rowHeight, field.height);

  // A texel was measured half a traced pixel right of and below its centre.
  const Vec2 topLeft = Vec2(field.left + 0.5f, field.top - 0.5f) / static_cast<float>(kTexelsPerEm * kReduction);
  const Vec2 ems = texels / static_cast<float>(kTexelsPerEm);
  return {pages.back().get(),
          {place / static_cast<float>(kPageSize), (place + texels) / static_cast<float>(kPageSize)},
          {{topLeft.x, topLeft.y - ems.y}, {topLeft.x + ems.x, topLeft.y}}};
}

}  // namespace tambrel
