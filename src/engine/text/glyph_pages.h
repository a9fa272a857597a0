#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/text/typefaces.h"

namespace tambrel {

// Where a glyph's distance field is kept. A glyph with no ink has no page.
struct GlyphImage {
  Texture* page = nullptr;
  Rect uv;
  Rect area;  // in ems from the pen, margin included
};

// The textures that text is drawn from. Each glyph is entered once, as a distance field, and serves every size, weight
// and outline; so text stays sharp however it is scaled, and all of it can share a batch.
class GlyphPages {
 public:
  // The most that a glyph can be grown, in ems.
  static const float kMaxGrowth;

  // The value at which a field ends when its glyph is grown by so many ems.
  static float EdgeFor(float growth);

  const GlyphImage& Find(Typefaces& typefaces, Glyph glyph);

 private:
  GlyphImage Enter(Outline outline);
  // Answers the top left corner of a free block on the last page.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::vector<TexturePtr> pages;
  std::unordered_map<uint32_t, GlyphImage> images;
  // The last page is filled in rows.
  glm::ivec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace tambrel
