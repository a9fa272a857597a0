/*
 * Converts between UTF-8 and code points, and measures and cuts text in UTF-16 units.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

TEST(Utf8, RoundTripsCharactersOfEveryLength) {
  EXPECT_EQ(DecodeUtf8("aéあ😀"), U"aéあ😀");
  EXPECT_EQ(EncodeUtf8(U"aéあ😀"), "aéあ😀");
}

TEST(Utf8, ReadsEachInvalidByteAsAReplacement) {
  // C0 AF is an overlong form, ED A0 80 a surrogate and F7 BF BF BF beyond U+10FFFF, none of them
  // allowed in UTF-8.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"\x80z", U"\uFFFDz"},
      {"\xE3\x81", U"\uFFFD\uFFFD"},
      {"\xE3zz", U"\uFFFDzz"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xFF", U"\uFFFD"},
  };
  for (const auto& [bytes, characters] : cases) EXPECT_EQ(DecodeUtf8(bytes), characters);
}

TEST(Utf8, CountsUtf16UnitsAndNeverCutsACharacter) {
  EXPECT_EQ(Utf16Length("aあ😀"), 4);
  // The emoji takes two units, the third and fourth, so a limit of 3 drops it whole.
  EXPECT_EQ(TruncateUtf16("aあ😀", 3), "aあ");
  EXPECT_EQ(TruncateUtf16("aあ😀", 4), "aあ😀");
  EXPECT_EQ(TruncateUtf16("a", -1), "");
}

}  // namespace
}  // namespace tambrel
