#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/line_breaking.h"

namespace tambrel {
namespace {

constexpr float kLinePitch = 1.25f;  // ems from one baseline to the next
constexpr float kLeastLength = 0.001f;
constexpr float kSmallestShrink = 0.25f;
constexpr float kShrinkStep = 0.96f;
// A word is split across lines only when keeping it whole would shrink the text below this share of its size.
constexpr float kWholeWordShrink = 0.6f;
// Keeps rounding from wrapping a text inside a box of its own measured size.
constexpr float kSlack = 0.01f;
constexpr char32_t kEllipsis = U'…';

bool IsBlank(char32_t c) { return c == '\n' || IsBreakingSpace(c); }

}  // namespace

void TextLayout::Arrange(Typefaces& typefaces, std::string_view text, const TextFormat& newFormat) {
  format = newFormat;
  fontSize = format.size = std::max(kLeastLength, format.size);
  ReadCharacters(text, format.markup, source);
  characters.clear();
  for (MarkedCharacter character : source) {
    if (character.code == '\n' && format.maxLines == 1) character.code = ' ';
    characters.push_back({character, typefaces.Find(format.font, character.code == '\n' ? ' ' : character.code)});
  }

  BreakLines();
  if (format.overflow == Overflow::Shrink) ShrinkToFit();
  if (lines.size() > LinesAllowed()) CutToFit(typefaces);
  Place();
}

float TextLayout::LetterSpacing() const { return format.letterSpacing * fontSize / format.size; }

float TextLayout::Advance(size_t index) const { return characters[index].glyph.advance * fontSize + LetterSpacing(); }

float TextLayout::LinePitch() const {
  return std::max(kLeastLength, (kLinePitch + format.lineSpacing / format.size) * fontSize);
}

float TextLayout::Width(Line line) const {
  // Spaces at which a line was wrapped hang past its end; those that end the text count.
  const bool wrapped = line.end < characters.size() || format.overflow != Overflow::Resize;
  while (wrapped && line.end > line.begin && IsBlank(characters[line.end - 1].character.code)) --line.end;
  float width = 0;
  for (size_t i = line.begin; i < line.end; ++i) width += Advance(i);
  return std::max(0.0f, line.end > line.begin ? width - LetterSpacing() : 0);
}

size_t TextLayout::LinesAllowed() const {
  int allowed = format.maxLines > 0 ? format.maxLines : std::numeric_limits<int>::max();
  if (format.overflow == Overflow::Shrink || format.overflow == Overflow::Clamp) {
    allowed = std::min(allowed, FloorToInt(1 + (format.box.y + kSlack - fontSize) / LinePitch()));
  }
  return std::max(1, allowed);
}

void TextLayout::BreakLines() {
  const bool wraps = format.overflow != Overflow::Resize;
  lines.clear();
  brokeInsideWord = false;
  size_t begin = 0;
  size_t lastChance = 0;
  float pen = 0;
  const auto endLine = [&](size_t end) {
    lines.push_back({begin, end});
    begin = end;
    pen = 0;
    return end;
  };

  // A word with a slash in it, such as a path or an address, breaks only after a slash: a break at one of its
  // hyphens would read as if the hyphen were not part of it.
  size_t wordEnd = 0;
  bool slashedWord = false;
  for (size_t i = 0; i < characters.size();) {
    const char32_t code = characters[i].character.code;
    if (i >= wordEnd && !IsBlank(code)) {
      slashedWord = false;
      for (wordEnd = i; wordEnd < characters.size() && !IsBlank(characters[wordEnd].character.code); ++wordEnd) {
        slashedWord |= characters[wordEnd].character.code == '/';
      }
    }
    const char32_t before = i > 0 ? characters[i - 1].character.code : 0;
    const bool mayBreak =
        slashedWord && i < wordEnd && !IsBlank(before) ? before == '/' && code != '/' : MayBreakBetween(before, code);
    if (wraps && i > begin && mayBreak) lastChance = i;
    pen += Advance(i);
    if (code == '\n') {
      i = endLine(i + 1);
    } else if (wraps && i > begin && !IsBlank(code) && pen - LetterSpacing() > format.box.x + kSlack) {
      brokeInsideWord |= lastChance <= begin;
      i = endLine(lastChance > begin ? lastChance : i);
    } else {
      ++i;
    }
  }
  endLine(characters.size());
}

bool TextLayout::Fits() const {
  if (brokeInsideWord && fontSize > format.size * kWholeWordShrink) return false;
  return lines.size() <= LinesAllowed() && fontSize <= format.box.y + kSlack;
}

void TextLayout::ShrinkToFit() {
  while (!Fits() && fontSize > format.size * kSmallestShrink) {
    fontSize *= kShrinkStep;
    BreakLines();
  }
}

void TextLayout::CutToFit(Typefaces& typefaces) {
  lines.resize(LinesAllowed());
  Line& last = lines.back();
  const Glyph ellipsis = typefaces.Find(format.font, kEllipsis);
  const float room = format.overflow == Overflow::Resize ? std::numeric_limits<float>::max() : format.box.x;

  // The last line is filled again letter by letter, so that a long word does not vanish whole.
  float pen = ellipsis.advance * fontSize;
  for (last.end = last.begin; last.end < characters.size(); ++last.end) {
    pen += Advance(last.end);
    if (pen > room || characters[last.end].character.code == '\n') break;
  }
  while (last.end > last.begin && IsBlank(characters[last.end - 1].character.code)) --last.end;

  const std::optional<Color> color = last.end > 0 ? characters[last.end - 1].character.color : std::nullopt;
  characters.resize(last.end++);
  characters.push_back({{kEllipsis, color}, ellipsis});
}

void TextLayout::Place() {
  size = {0, fontSize + LinePitch() * (LineCount() - 1)};
  for (const Line line : lines) size.x = std::max(size.x, Width(line));

  float baseline = -kAscent * fontSize;
  for (const Line line : lines) {
    float pen = (size.x - Width(line)) * format.alignment;
    for (size_t i = line.begin; i < line.end; ++i) {
      characters[i].pen = {pen, baseline};
      pen += Advance(i);
    }
    baseline -= LinePitch();
  }
}

}  // namespace tambrel
