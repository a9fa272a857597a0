/*
 * Writes objects to JSON text, compares the exact characters and parses them back.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tambrel {
namespace {

// Names and texts alike: plain ones go out as they are, the rest escaped, and bad UTF-8 mended.
TEST(Json, WritesTextsAndNamesEscapedAndReadsThemBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"card 12 ~", R"("card 12 ~")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"one\ntwo\t\r", R"("one\ntwo\t\r")"},
      {"\x01\x1F", R"("\u0001\u001f")"},
      {"\x7F", "\"\x7F\""},
      {"aé😀", "\"aé😀\""},
  };
  for (const auto& [text, written] : cases) {
    // The text serves as name and value at once, so both are written and read in each case.
    const JsonValue object(JsonValue::Object{{text, JsonValue(text)}});
    const std::string json = object.Write();
    EXPECT_EQ(json, '{' + written + ':' + written + '}') << text;
    const std::optional<JsonValue> read = ParseJson(json);
    ASSERT_TRUE(read) << text;
    const JsonValue* member = read->Find(text);
    ASSERT_TRUE(member && member->AsText()) << text;
    EXPECT_EQ(*member->AsText(), text);
  }
  // A lone 0xFF is no UTF-8 and becomes U+FFFD. It stays outside the table because it would not
  // read back as itself.
  EXPECT_EQ(JsonValue(std::string("a\xFFz")).Write(), "\"a\xEF\xBF\xBDz\"");
}

}  // namespace
}  // namespace tambrel
