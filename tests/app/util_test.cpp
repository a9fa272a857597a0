/*
 * Checks Util's parsing, formatting and filtering helpers against literal texts, sharing no state
 * between the tests.
 */
#include "core/app/util.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

TEST(Util, WhatIsNoNumberReadsAsZero) {
  // The whole text must be a number: "12a" gives 0, not its leading 12, and eleven nines exceed 32
  // bits.
  for (const char* text : {"", "12a", "99999999999", "+-1", "1.5"}) EXPECT_EQ(Util::ParseInt(text), 0) << text;
  // Commas count only as thousands marks before the decimal point, so "1.5,0" fails while
  // "-1,234.5" below is read.
  for (const char* text : {"nan", "inf", "1e99", ",5", "1.5,0"}) EXPECT_EQ(Util::ParseFloat(text), 0) << text;
  EXPECT_EQ(Util::ParseInt(" +42 "), 42);
  EXPECT_EQ(Util::ParseFloat("-1,234.5"), -1234.5f);
}

TEST(Util, OptionsKeepTheirOrderAndSkipBrokenEntries) {
  // Z keeps 1: the third part of "Z#1#2" is dropped and the later Z#9 does not replace it. B has
  // no '#' and is skipped, while A# stays with an empty value.
  const OptionDictionary options = Util::StringToDictionary("Z#1#2;;B;A#;Z#9;", ';', '#');
  EXPECT_EQ(Util::DictionaryToString(options), "Z#1;A#");
  EXPECT_EQ(Util::DictionaryToString(Util::StringToDictionary("")), "0");
}

TEST(Util, TextsAreShapedForThePlayer) {
  // Shortening starts above 1000, not at it. The GetInvalid helpers return the refused characters,
  // not the cleaned text.
  const std::pair<std::string, std::string> cases[] = {
      {Util::GetSimpleIntString(1000), "1000"},
      {Util::GetSimpleIntString(1001), "1k"},
      {Util::GetSimpleIntString(1'500'000), "1.5m"},
      // One way to write the thousands, floats included.
      {Util::GetCommaFloatString(7000), "7,000"},
      {Util::GetCommaFloatString(-1234567.5f), "-1,234,568"},
      {Util::GetCommaFloatString(1300.25f), "1,300.25"},
      {Util::GetCommaFloatString(999.5f), "999.5"},
      {Util::GetShortString("あいうえ", 3, "..."), "あいう..."},
      {Util::GetNicknameString("abcdefghijklmn"), "abcdefghijkln"},
      {Util::GetNicknameString("あいうえおかき"), "あいうえおか"},
      {Util::GetInvalidNickname("a b<c>[d]\\e_ら漢한{~}!"), " <>[]\\"},
      {Util::GetInvalidChatInput("a b<c>[d]\\ㄱé"), "é"},
      {Util::RemoveBBCodeString("[FF0000]a[b[-]c]d]e"), "a[be"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_EQ(Util::HexToColor("#00FF0080"), Color::FromBytes(0, 255, 0, 128));
  // Three digits are not expanded to white; they give magenta.
  EXPECT_EQ(Util::HexToColor("#FFF"), Color::FromBytes(255, 0, 255));
}

}  // namespace
}  // namespace tambrel
