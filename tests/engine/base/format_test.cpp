/*
 * Checks the text made from numbers and dates by pattern, and the filling of numbered
 * placeholders.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

using namespace std::chrono_literals;

TEST(Format, WritesValuesByTheirPatterns) {
  const DateTime date = std::chrono::sys_days(2024y / 3 / 9) + 15h + 4min + 5s;
  // The float 1.005f lies just below 1.005, so 1.01 needs rounding from its shortest decimal form
  // rather than its exact value. A negative that rounds to zero loses its sign.
  const struct {
    FormatArgument value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {-1234567, "N0", "-1,234,567"},
      {INT64_MIN, "", "-9223372036854775808"},
      {999.5f, "N0", "1,000"},
      {7, "D2", "07"},
      {1.005f, "f2", "1.01"},
      {-0.001f, "F2", "0.00"},
      {2.5f, "0.##", "2.5"},
      {3.0f, "0.##", "3"},
      {0.5f, "#.00", ".50"},
      {1234, "#,##0 m", "1,234 m"},
      {0.1f + 0.2f, "", "0.3"},
      {1.0f / 3, "", "0.3333333"},
      {0.0f, "", "0"},
      {date, "yyyy/MM/dd HH:mm:ss", "2024/03/09 15:04:05"},
      {date, "yy.M.d h", "24.3.9 3"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;
}

TEST(Format, FillsPlaceholdersAndLeavesBrokenOnes) {
  EXPECT_EQ(Format("{1}: {0:N0} {{x}}", 1000, "gold"), "gold: 1,000 {x}");
  // One argument leaves index 2 without a value, and the last brace is never closed.
  EXPECT_EQ(Format("{2} {x} {0", 1), "{2} {x} {0");
}

}  // namespace
}  // namespace tambrel
