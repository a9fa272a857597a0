/*
 * Lays out short strings with real typefaces and compares the resulting lines, sizes and glyphs
 * with values worked out by hand. The fixture owns one set of typefaces and one layout, and each
 * Arrange replaces the result of the one before. Lines turns the placed characters back into a
 * string, so a case can show its breaks as bars. The last test feeds random bytes and settings
 * through the same path.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/base/utf8.h"

namespace tambrel {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  // The text with a bar wherever a new line starts.
  std::string Lines(std::string_view text, const TextFormat& format) {
    layout.Arrange(typefaces, text, format);
    std::string shown;
    float baseline = 0;
    for (const PlacedCharacter& placed : layout.Characters()) {
      // The exchange stores the new baseline while comparing the old one. The first character may
      // differ from the initial 0, so the check for empty text keeps a bar from leading the
      // string. A newline is itself placed on the line it ends, which is why "a\n\nb" reads as
      // "a\n|\n|b".
      if (std::exchange(baseline, placed.pen.y) != placed.pen.y && !shown.empty()) shown += '|';
      AppendUtf8(shown, placed.character.code);
    }
    return shown;
  }

  Typefaces typefaces;
  TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtWordsAndByTheJapaneseRules) {
  // Five full-width characters fit a line.
  const TextFormat format{.size = 20, .overflow = Overflow::ResizeHeight, .box = {100, 0}};
  // A full stop may not begin a line, so it takes お down with it, and an opening bracket may not
  // end one. Runs such as キャラ and 1000円 move down whole, although their first character would
  // still fit.
  const std::pair<const char*, const char*> cases[] = {
      {"Run and jump high", "Run and |jump high"},
      {"a\n\nb", "a\n|\n|b"},
      {"WWWWWWW", "WWWWW|WW"},
      {"あいうえおかき", "あいうえお|かき"},
      {"あいうえお。き", "あいうえ|お。き"},
      {"あいうえキャラ", "あいうえ|キャラ"},
      {"あいうえ「お」", "あいうえ|「お」"},
      {"あいうえ1000円", "あいうえ|1000円"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, format), lines);
}

TEST_F(TextLayoutTest, APathOrAnAddressBreaksOnlyAfterASlash) {
  const TextFormat format{.size = 20, .overflow = Overflow::ResizeHeight, .box = {160, 0}};
  // Ordinary words may break after a hyphen, but in a path or address run-shots moves down whole
  // instead of splitting at its hyphen.
  const std::pair<const char*, const char*> cases[] = {
      {"well-made run-up", "well-made run-|up"},
      {"runner-runner-runner", "runner-runner-|runner"},
      {"/data/run-shots/a.png", "/data/|run-shots/|a.png"},
      {"Saved as /our/run-shots/a.png", "Saved as /our/|run-shots/|a.png"},
      {"https://example.org/news", "https://|example.org/|news"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, format), lines) << text;
}

TEST_F(TextLayoutTest, MeasuresWithSpacingAndAlignsShorterLines) {
  layout.Arrange(typefaces, "[FF0000]あいう[-]\nえ",
                 {.size = 20, .letterSpacing = 2, .lineSpacing = 3, .alignment = 1});
  // Width is 3 * 20 plus two gaps of 2. Height is 20 for one line plus 25 + 3 for the other, a
  // pitch of 1.25 font sizes plus the spacing.
  EXPECT_EQ(layout.Size(), Vec2(64, 48));
  // The second line is 20 wide, so right alignment starts it at 64 - 20.
  EXPECT_FLOAT_EQ(layout.Characters().back().pen.x, 44);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndKeepsWordsWhole) {
  TextFormat format{.size = 20, .overflow = Overflow::Shrink, .box = {100, 24}};
  EXPECT_EQ(Lines("あいうえお", format), "あいうえお");
  EXPECT_EQ(layout.FontSize(), 20);
  EXPECT_EQ(Lines("あいうえおか", format), "あいうえおか");
  // Six characters need 120 at size 20, so the size drops to just under 100 / 6. Two lines in a
  // height of 24 would force a smaller size still.
  EXPECT_NEAR(layout.Size().x, 98, 2);
  format.box.y = 100;
  // The taller box has room for several lines, yet the word must shrink to the width and not be
  // split.
  EXPECT_EQ(Lines("Championship", format), "Championship");
}

TEST_F(TextLayoutTest, ClampEndsWithAnEllipsis) {
  const TextFormat format{.size = 20, .overflow = Overflow::Clamp, .box = {100, 50}};
  // Two lines take 45 of the 50 units and a third would need 70. The ellipsis uses the fifth place
  // of the last line, so こ goes as well.
  EXPECT_EQ(Lines("あいうえおかきくけこさ", format), "あいうえお|かきくけ…");
}

TEST_F(TextLayoutTest, EveryHangulSyllableHasAShape) {
  for (const char32_t syllable : {U'한', U'똠', U'힣'}) {
    // Index 0 is a font's missing-glyph shape. The outline is checked too, because a mapped glyph
    // can still be empty. 힣 is the last syllable in the Unicode block.
    const Glyph glyph = typefaces.Find(Font::Black, syllable);
    EXPECT_NE(glyph.index, 0);
    EXPECT_FALSE(typefaces.Trace(glyph, 32).Edges().empty());
  }
}

TEST_F(TextLayoutTest, EverySlotDrawsLatinJapaneseAndHangul) {
  for (const Font font : {Font::Bold, Font::Black, Font::ExtraBold, Font::Round, Font::Gothic}) {
    for (const char32_t character : {U'A', U'7', U'あ', U'語', U'한'}) {
      const Glyph glyph = typefaces.Find(font, character);
      EXPECT_NE(glyph.index, 0) << static_cast<int>(font) << " " << static_cast<uint32_t>(character);
      EXPECT_FALSE(typefaces.Trace(glyph, 32).Edges().empty());
    }
  }
  // Each slot draws Latin with its own face.
  EXPECT_NE(typefaces.Find(Font::Round, U'A').face, typefaces.Find(Font::Bold, U'A').face);
  EXPECT_NE(typefaces.Find(Font::Gothic, U'A').face, typefaces.Find(Font::Round, U'A').face);
}

TEST_F(TextLayoutTest, SurvivesAnyBytesInAnyBox) {
  const std::string_view pieces[] = {"[", "]", "[-]", "[FF0000]", "\n", " ", "\xE3", "\xFF", "あ", "。", "W", "😀"};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // The indexing relies on Range leaving out its upper integer. Joining pieces freely puts the
    // lone lead byte \xE3 before other characters or at the end of the text.
    for (int n = Random::Range(0, 12); n > 0; --n) text += pieces[Random::Range(0, std::ssize(pieces))];
    layout.Arrange(typefaces, text,
                   {.size = Random::Range(-5.0f, 40.0f),
                    .letterSpacing = Random::Range(-30.0f, 5.0f),
                    .lineSpacing = Random::Range(-60.0f, 5.0f),
                    .overflow = static_cast<Overflow>(round % 4),
                    .box = {Random::Range(-10.0f, 80.0f), Random::Range(-10.0f, 80.0f)},
                    .maxLines = Random::Range(0, 3)});
    // The height must be positive even for empty text, a negative font size or a negative box.
    ASSERT_TRUE(std::isfinite(layout.Size().x) && layout.Size().y > 0) << text;
  }
}

}  // namespace
}  // namespace tambrel
