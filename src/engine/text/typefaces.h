#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tambrel {

// One shape of one font file.
struct Glyph {
  uint16_t face = 0;
  uint16_t index = 0;
  float advance = 0;  // in ems
};

// A glyph as coverage from 0 to 255, top row first. Its top left corner is `left` pixels right of the pen and `top`
// pixels above it.
struct GlyphBitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The font files that come with the game. They are opened on first use.
class Typefaces {
 public:
  Typefaces();

  // A character that no file has gives the font's empty box.
  Glyph Find(Font font, char32_t character);
  GlyphBitmap Rasterize(Glyph glyph, int pixelsPerEm);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  FT_FaceRec_* Face(uint16_t face);
  Glyph Search(Font font, char32_t character);

  std::unique_ptr<FT_LibraryRec_, Closer> library;
  std::vector<std::unique_ptr<FT_FaceRec_, Closer>> faces;
  std::unordered_map<uint32_t, Glyph> found;
};

}  // namespace tambrel
