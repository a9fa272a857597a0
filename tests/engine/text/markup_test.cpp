/*
 * Checks how colour tags in square brackets are read, stripped and escaped: a valid tag vanishes
 * and colours what follows, other brackets stay text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

TEST(Markup, ColoursNestAndClose) {
  std::vector<MarkedCharacter> read;
  ReadCharacters("a[FF0000]b[00ff0080]c[-]d[-][-]e", true, read);
  const Color red = Color::FromRgb(0xFF0000);
  // Each [-] undoes one tag, so d returns to red after c, and the surplus [-] before e changes
  // nothing.
  const std::optional<Color> expected[] = {{}, red, Color::FromBytes(0, 255, 0, 128), red, {}};
  ASSERT_EQ(read.size(), 5u);
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].color, expected[i]) << i;

  ReadCharacters("[FF0000]b[-]", false, read);
  // Read as plain text, 8 + 1 + 3 characters replace the five from before.
  EXPECT_EQ(read.size(), 12u);
}

TEST(Markup, OtherBracketsAreText) {
  for (const char* text : {"[", "[]", "[FF00", "[FF00001]", "[GG0000]", "[#FF0000]", "[Guild] hi", "[--]", "]["}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
}

TEST(Markup, EscapedTextShowsAsWrittenWhateverSurroundsIt) {
  for (const std::string text : {"[FF0000]x[-]", "[[-]]", "FF0000", "-", "00000000]x", "x[-", "x[FF0000", "x["}) {
    EXPECT_EQ(StripMarkup("[FFFFFF][" + EscapeMarkup(text) + "][-]"), "[" + text + "]");
  }
  EXPECT_EQ(EscapeMarkup("[Guild] Mina"), "[Guild] Mina");
}

}  // namespace
}  // namespace tambrel
