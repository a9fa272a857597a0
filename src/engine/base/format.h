#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"

namespace tambrel {

// One value to be formatted. Text is only viewed, so it must outlive the call.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(bool flag) : value(flag ? "True" : "False") {}
  FormatArgument(char) = delete;
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(DateTime date) : value(date) {}

  std::variant<int64_t, float, double, std::string_view, DateTime> value;
};

// Writes a value by a pattern, the same in every locale.
//   numbers: "N0" (1,234), "D2" (07), "F2" or "f2" (1.50), "X2" (0F), or a picture such as "0.##", "#.00", "00",
//   "#,##0";
//            with no pattern a float shows up to 7 significant digits and a double up to 15. Halves round away from
//            zero.
//   dates:   yyyy yy MM M dd d HH H hh h mm m ss s, with anything else standing for itself.
std::string ToText(const FormatArgument& argument, std::string_view pattern = {});

// `isSound`, when given, is told whether every brace made sense.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments, bool* isSound = nullptr);

// Fills the placeholders "{0}", "{1:N0}" … of a text; "{{" and "}}" are braces. Texts come from tables, so a
// placeholder that is malformed or has no argument is left as it stands.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
  return FormatList(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace tambrel
