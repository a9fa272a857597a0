/*
 * Holds a text with its settings and leaves arranging and drawing to a TextBlock. CurrentFormat
 * gathers what the arrangement depends on, and Paint what matters to the drawing alone. Sizes and
 * the text's origin go through Layout, which passes the present text and format each time, so a
 * changed field needs no notice. DrawnFont keeps its own small cache.
 */
#include "engine/widgets/label.h"

#include <algorithm>

#include "engine/scene/world_state.h"

namespace tambrel {

DEFINE_COMPONENT(Label, "label") {
  FIELDS(text, font, fontReference, fontSize, fontStyle, markup, overflow, align, maxLines, maxWidth, letterSpacing,
         lineSpacing, gradientTop, gradientBottom, outlineWidth, outlineColor, shadowOffset, shadowColor);
}

// The optional is filled before the parsing, so it holds a colour even when this returns false.
bool ParseField(std::string_view text, std::optional<Color>& color) { return ParseField(text, color.emplace()); }

void Label::SetText(std::string newText) {
  // Much of the HUD sets the same text again every frame; that leaves the string alone.
  if (text != newText) text = std::move(newText);
  // Runs for an unchanged text too, so setting the same text again ends a partial reveal.
  RevealAll();
}

// With markup off, the text is escaped first so that what looks like a tag in it outlasts the
// stripping.
std::string Label::PlainText() const { return StripMarkup(markup ? text : EscapeMarkup(text)); }

Vec2 Label::Size() const {
  if (overflow == Overflow::Resize) return NaturalSize();
  // The text is laid out, or found unchanged, once for both axes.
  const bool followsText = size.x < 0 || size.y < 0 || overflow == Overflow::ResizeHeight;
  const Vec2 natural = followsText ? NaturalSize() : Vec2(0);
  // A size of (300, -1) gives a width of 300 and the text's own height. ResizeHeight takes the
  // text's height even when `size.y` is set.
  return {size.x >= 0 ? size.x : natural.x, overflow == Overflow::ResizeHeight ? natural.y
                                            : size.y >= 0                      ? size.y
                                                                               : natural.y};
}

Font Label::DrawnFont() const {
  if (fontReference.empty()) return font;
  const FontReferences& references = WorldState<FontReferences>();
  // Holds until the references or the name change. A reference that was not found is remembered
  // too, as an empty font, and falls back to `font` without another search.
  if (foundFont.version != references.Version() || foundFont.reference != fontReference) {
    foundFont = {fontReference, references.Version(), references.Find(fontReference)};
  }
  return foundFont.font.value_or(font);
}

const TextLayout& Label::Layout() const { return block.Arrange(text, CurrentFormat()); }

// `revealed` is the largest int when all is shown, so it is cut down to the real count.
int Label::RevealedCharacters() const { return std::min(revealed, static_cast<int>(Layout().Characters().size())); }

float Label::Alignment() const {
  switch (align) {
    case TextAlign::Automatic: return PivotFraction(pivot).x;
    case TextAlign::Left: return 0;
    case TextAlign::Center: return 0.5f;
    case TextAlign::Right: return 1;
  }
  return 0;
}

TextFormat Label::CurrentFormat() const {
  constexpr float kBoundless = 1e6f;
  const bool hasWidth = size.x >= 0 && overflow != Overflow::Resize;
  const bool hasHeight = size.y >= 0 && overflow != Overflow::Resize;
  // Resize ignores `size`, but `maxWidth` must still wrap. With a `maxWidth` of 400 the box is 400
  // wide and the height follows the text; with neither width, the format below goes back to
  // Resize.
  const Overflow wrapping = overflow == Overflow::Resize ? Overflow::ResizeHeight : overflow;
  return {.font = DrawnFont(),
          .size = fontSize,
          .letterSpacing = letterSpacing,
          .lineSpacing = lineSpacing,
          .overflow = hasWidth || maxWidth > 0 ? wrapping : Overflow::Resize,
          .box = {hasWidth ? size.x : maxWidth, hasHeight ? size.y : kBoundless},
          .maxLines = maxLines,
          .alignment = Alignment(),
          .markup = markup};
}

TextPaint Label::Paint(Color tint) const {
  return {.color = tint,
          .style = fontStyle,
          .gradientTop = gradientTop,
          .gradientBottom = gradientBottom,
          .outlineWidth = outlineWidth,
          .outlineColor = outlineColor,
          .shadowOffset = shadowOffset,
          .shadowColor = shadowColor.value_or(outlineColor),
          .visibleCharacters = revealed};
}

Vec2 Label::TextOrigin() const {
  const Rect area = Area();
  // For a text of 120 by 40 in an area from (0, 0) to (200, 100), the spare room is (80, 60).
  // Centred both ways, the text's top left corner lies at (40, 70).
  const Vec2 spare = area.Size() - NaturalSize();
  return {area.min.x + spare.x * Alignment(), area.max.y - spare.y * (1 - PivotFraction(pivot).y)};
}

std::optional<Rect> Label::DrawnArea() {
  if (text.empty()) return std::nullopt;
  return block.InkArea(TextOrigin(), Paint(color));
}

// TextOrigin, as defined above, measures the text through Layout, so the block is arranged for the
// present text before it draws.
void Label::DrawWidget(DrawList& list, Color tint) { block.Draw(list, TextOrigin(), Paint(tint)); }

}  // namespace tambrel
