/*
 * Finds the glyph for a character and traces a glyph's outline, both through FreeType. A lookup
 * tries the face of the asked font, then the fallback faces, and keeps the answer with its
 * advance, so a repeated lookup needs no search. Tracing loads the glyph again, because a face
 * holds one loaded glyph at a time. Both go through the same accessor, which opens a face when it
 * is first needed.
 */
#include "engine/text/typefaces.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/fault.h"
#include "engine/base/files.h"

namespace tambrel {
namespace {

// The faces of the slots of Font, in their order. The build copies the files.
constexpr const char* kFaceFiles[] = {"Mplus1-Bold.otf", "Mplus1-Black.otf", "Mplus1-ExtraBold.otf",
                                      "NanumSquareRoundB.ttf", "NanumGothicBold.ttf"};
constexpr uint16_t kLatinAndJapaneseFace = 0;
constexpr uint16_t kHeavyIdeographFace = 2;
constexpr uint16_t kRoundHangulFace = 3;
constexpr uint16_t kCompleteHangulFace = 4;

// The strokes of black ideographs run together at the size of a button's text, so those are one weight lighter.
uint16_t OwnFace(Font font, char32_t character) {
  const bool isIdeograph = character >= 0x3400 && character <= 0x9FFF;
  // U+4E00 in Font::Black gives face 2; everything else takes the font's own number as its face.
  return font == Font::Black && isIdeograph ? kHeavyIdeographFace : static_cast<uint16_t>(font);
}

// Hands the steps of FreeType's walk along a glyph to an Outline.
struct Tracer {
  using Point = const FT_Vector*;

  static Outline& Of(void* self) { return static_cast<Tracer*>(self)->outline; }
  static Vec2 At(Point point, void* self) { return Vec2(point->x, point->y) * static_cast<Tracer*>(self)->scale; }

  // Each step returns 0, since any other value would make FreeType stop the walk.
  static int Move(Point to, void* self) {
    Of(self).MoveTo(At(to, self));
    return 0;
  }
  static int Line(Point to, void* self) {
    Of(self).LineTo(At(to, self));
    return 0;
  }
  static int Conic(Point control, Point to, void* self) {
    Of(self).CurveTo(At(control, self), At(to, self));
    return 0;
  }
  static int Cubic(Point first, Point second, Point to, void* self) {
    Of(self).CurveTo(At(first, self), At(second, self), At(to, self));
    return 0;
  }

  float scale = 1;
  Outline outline;
};

// Leaves the glyph loaded.
bool HasShape(FT_Face face, FT_UInt index) {
  return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->outline.n_points > 0;
}

}  // namespace

// The library is declared before the faces, so the faces are closed first. FT_Done_FreeType also
// frees faces that are still open, and the other order would free them twice.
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
  // A character takes at most 21 bits, so the font fits above it from bit 24: font 1 and U+4E00
  // make 0x01004E00.
  const auto [entry, isNew] = found.try_emplace(static_cast<uint32_t>(font) << 24 | character);
  if (isNew) entry->second = Search(font, character);
  return entry->second;
}

Glyph Typefaces::Search(Font font, char32_t character) {
  const uint16_t ownFace = OwnFace(font, character);
  Glyph glyph{.face = ownFace};
  // The first face with the character wins. If none has it, the glyph keeps its own face and index
  // 0.
  for (const uint16_t candidate : {ownFace, kLatinAndJapaneseFace, kRoundHangulFace, kCompleteHangulFace}) {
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
    // Unscaled advances are in font units: 600 at 1000 units per em make 0.6.
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  }
  return glyph;
}

Outline Typefaces::Trace(Glyph glyph, float unitsPerEm) {
  const FT_Face face = Face(glyph.face);
  // HasShape also loads the glyph that the walk below reads. A blank one, such as a space, gives
  // an empty outline.
  if (!face || !HasShape(face, glyph.index)) return {};
  // With 1000 font units per em and 64 asked for, a point at 500 lands at 32.
  Tracer tracer{.scale = unitsPerEm / face->units_per_EM};
  const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
  FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
  return std::move(tracer.outline);
}

}  // namespace tambrel
