#pragma once

#include <boost/describe.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/markup.h"
#include "engine/text/typefaces.h"

namespace tambrel {

// What happens to a text that does not fit its box.
BOOST_DEFINE_ENUM_CLASS(Overflow,
                        Resize,        // the box takes the text's size; lines end only at line breaks
                        ResizeHeight,  // the text wraps and the box takes its height
                        Shrink,        // the text wraps and gets smaller until it fits
                        Clamp)         // the text wraps, and what does not fit gives way to an ellipsis

// Everything that decides where the characters of a text stand.
struct TextFormat {
  Font font = Font::Bold;
  float size = 24;
  float letterSpacing = 0;
  float lineSpacing = 0;
  Overflow overflow = Overflow::Resize;
  Vec2 box;
  int maxLines = 0;     // 0: as many as fit
  float alignment = 0;  // of shorter lines against the longest: 0 left, 0.5 centre, 1 right
  bool markup = true;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
  MarkedCharacter character;
  Glyph glyph;
  Vec2 pen;  // on the baseline, from the text's top left corner, y up
};

// Breaks a text into lines and places its characters. It needs no graphics, and keeps its memory from text to text.
class TextLayout {
 public:
  // A line is one em high, with the baseline this far below its top: capitals and ideographs then stand in its middle.
  static constexpr float kAscent = 0.87f;

  void Arrange(Typefaces& typefaces, std::string_view text, const TextFormat& format);

  // In reading order, spaces and line breaks included.
  std::span<const PlacedCharacter> Characters() const { return characters; }
  Vec2 Size() const { return size; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  // Less than the format's size when the text had to shrink.
  float FontSize() const { return fontSize; }

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
  };

  float Advance(size_t index) const;
  float LetterSpacing() const;
  float LinePitch() const;
  float Width(Line line) const;
  size_t LinesAllowed() const;
  void BreakLines();
  bool Fits() const;
  void ShrinkToFit();
  void CutToFit(Typefaces& typefaces);
  void Place();

  // What is read in every frame comes first.
  float fontSize = 0;
  Vec2 size;
  bool brokeInsideWord = false;
  TextFormat format;
  std::vector<MarkedCharacter> source;
  std::vector<PlacedCharacter> characters;
  std::vector<Line> lines;
};

}  // namespace tambrel
