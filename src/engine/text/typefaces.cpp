#include "engine/text/typefaces.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/base/files.h"

namespace tambrel {
namespace {

// The slots of Font in their order, then the faces that stand in for what those lack. The build copies the files.
constexpr const char* kFaceFiles[] = {"Mplus1-Bold.otf", "Mplus1-Black.otf", "NanumSquareRoundB.ttf",
                                      "NanumGothicBold.ttf"};
constexpr uint16_t kRoundHangulFace = 2;
constexpr uint16_t kCompleteHangulFace = 3;

bool HasShape(FT_Face face, FT_UInt index) {
  return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->outline.n_points > 0;
}

}  // namespace

void Typefaces::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void Typefaces::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

Typefaces::Typefaces() : faces(std::size(kFaceFiles)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) == 0) library.reset(opened);
}

FT_Face Typefaces::Face(uint16_t face) {
  if (!faces[face]) {
    const Path file = ShareFolder() / "fonts" / kFaceFiles[face];
    FT_Face opened = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &opened) != 0) ReportMissing("font", kFaceFiles[face]);
    faces[face].reset(opened);
  }
  return faces[face].get();
}

Glyph Typefaces::Find(Font font, char32_t character) {
  const auto [entry, isNew] = found.try_emplace(static_cast<uint32_t>(font) << 24 | character);
  if (isNew) entry->second = Search(font, character);
  return entry->second;
}

Glyph Typefaces::Search(Font font, char32_t character) {
  const auto ownFace = static_cast<uint16_t>(font);
  Glyph glyph{.face = ownFace};
  for (const uint16_t candidate : {ownFace, kRoundHangulFace, kCompleteHangulFace}) {
    const FT_Face face = Face(candidate);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // The round face lists the rarer syllables but leaves them blank.
    if (index == 0 || (candidate == kRoundHangulFace && !HasShape(face, index))) continue;
    glyph = {candidate, static_cast<uint16_t>(index)};
    break;
  }
  const FT_Face face = Face(glyph.face);
  FT_Fixed advance = 0;
  if (face && FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  }
  return glyph;
}

GlyphBitmap Typefaces::Rasterize(Glyph glyph, int pixelsPerEm) {
  const FT_Face face = Face(glyph.face);
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(source.width),
                     static_cast<int>(source.rows)};
  bitmap.pixels.resize(source.width * source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.pixels.begin() + y * bitmap.width);
  }
  return bitmap;
}

}  // namespace tambrel
