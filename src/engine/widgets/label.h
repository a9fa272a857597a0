#pragma once

#include <boost/describe.hpp>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/text_block.h"
#include "engine/widgets/widget.h"

namespace tambrel {

// Automatic follows the pivot.
BOOST_DEFINE_ENUM_CLASS(TextAlign, Automatic, Left, Center, Right)

// A widget that shows a text. Its size is always that of the present text and settings, even while it is hidden.
//
// With no size it is as large as its text. With a width alone (a height of -1) it wraps and grows downwards. With both
// it wraps and then shrinks the text until it fits, or does what `overflow` says.
class Label : public Widget {
  COMPONENT(Label, Widget);

 public:
  const std::string& Text() const { return text; }
  // A player's own words go through EscapeMarkup first, unless `markup` is off.
  void SetText(std::string newText);
  // The text as a reader sees it.
  std::string PlainText() const;

  Vec2 Size() const override;
  // The room that the text itself takes.
  Vec2 NaturalSize() const override { return Layout().Size(); }
  const TextLayout& Layout() const;

  // Shows only the first so many characters, each in its final place, until the text is next set.
  void RevealUpTo(int characters) { revealed = characters; }
  void RevealAll() { revealed = kAll; }
  int RevealedCharacters() const;

  // The slot that the label draws with, unless it names a reference that points elsewhere.
  Font DrawnFont() const;

  Font font = Font::Bold;
  // Empty for none. See FontReferences.
  std::string fontReference;

 private:
  // The slot that `fontReference` pointed at when it was last looked up, and what it was looked up under. It lies
  // beside the reference so that finding the font each frame reads as few lines of memory as may be.
  struct FoundFont {
    std::string reference;
    uint64_t version = 0;
    std::optional<Font> font;
  };
  mutable FoundFont foundFont;

 public:
  float fontSize = 24;
  FontStyle fontStyle = FontStyle::Normal;
  bool markup = true;

  Overflow overflow = Overflow::Shrink;
  TextAlign align = TextAlign::Automatic;
  int maxLines = 0;
  // A label with no width of its own wraps at this one, and is still only as wide as its text.
  float maxWidth = 0;
  float letterSpacing = 0;
  float lineSpacing = 0;

  // See TextPaint. White is no gradient.
  Color gradientTop;
  Color gradientBottom;
  float outlineWidth = 0;
  Color outlineColor = kInkColor;
  Vec2 shadowOffset;
  // The outline's colour unless given.
  std::optional<Color> shadowColor;

 protected:
  std::optional<Rect> DrawnArea() override;
  void DrawWidget(DrawList& list, Color tint) override;

  // The top left corner of the text, in the node's space.
  virtual Vec2 TextOrigin() const;
  TextFormat CurrentFormat() const;

 private:
  static constexpr int kAll = std::numeric_limits<int>::max();

  float Alignment() const;
  TextPaint Paint(Color tint) const;

  std::string text;
  int revealed = kAll;
  mutable TextBlock block;
};

bool ParseField(std::string_view text, std::optional<Color>& color);

}  // namespace tambrel
