#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/outline.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tambrel {

// One shape of one font file.
struct Glyph {
  uint16_t face = 0;
  uint16_t index = 0;
  float advance = 0;  // in ems
};

// The font files that come with the game. They are opened on first use.
class Typefaces {
 public:
  Typefaces();

  // A character that no file has gives the font's empty box.
  Glyph Find(Font font, char32_t character);
  // From the pen, y up, in units of which `unitsPerEm` make an em.
  Outline Trace(Glyph glyph, float unitsPerEm);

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
