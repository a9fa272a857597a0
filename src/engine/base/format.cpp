/*
 * Turns values into text by pattern and fills the numbered placeholders of a text. FormatList
 * finds a placeholder and hands its argument and pattern to ToText, which picks a WriteValue by
 * the type held. Decimal numbers take one path: ToDecimal splits them into digits,
 * ReadNumberPattern turns the pattern into a layout, and Write rounds, pads and groups the digits
 * as strings. Hexadecimal integers and dates are written directly.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

// At 7 digits 1.005f reads 1.005000, so "F2" gives 1.01; more digits would bring out the stored
// 1.00499999… and give 1.00.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as decimal digits, so that rounding sees 1.005f as it is written rather than as it is stored.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// The prefix and suffix are views into the pattern, which must outlive the layout.
struct NumberLayout {
  size_t leastWhole = 1;
  size_t leastFraction = 0;
  size_t mostFraction = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

// The sign is cut from the text, not removed by negating, since the lowest int64_t has no positive
// counterpart.
Decimal ToDecimal(int64_t number) {
  const std::string digits = fmt::to_string(number);
  return {number < 0, digits.substr(number < 0 ? 1 : 0), ""};
}

// Splits scientific notation at the place its exponent names. 12.5f prints as "1.250000e+01", so
// the digits "1250000" divide after the second into "12" and "50000".
Decimal ToDecimal(double number, int significant) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significant - 1);
  const size_t exponentAt = scientific.find('e');
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
  const int wholeCount = std::stoi(scientific.substr(exponentAt + 1)) + 1;
  // Below 1 the whole part is empty and zeros fill the gap after the point: 0.05f has exponent -2,
  // so one zero goes before its digits.
  if (wholeCount <= 0) return {number < 0, "", std::string(-wholeCount, '0') + digits};
  // A large number can have more whole places than significant digits; zeros stand in for the
  // rest.
  digits.resize(std::max<size_t>(digits.size(), wholeCount), '0');
  return {number < 0, digits.substr(0, wholeCount), digits.substr(wholeCount)};
}

// Only the first dropped digit decides. For 9.996 at 2 places the 6 sets the carry, "99" becomes
// "00", the 9 becomes "0", and the carry left over puts a "1" in front: 10.00.
void Round(Decimal& number, size_t places) {
  if (number.fraction.size() <= places) return;
  bool carry = number.fraction[places] >= '5';
  number.fraction.resize(places);
  for (std::string* digits : {&number.fraction, &number.whole}) {
    for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }
  if (carry) number.whole.insert(0, "1");
}

std::string Write(Decimal number, const NumberLayout& layout) {
  Round(number, layout.mostFraction);
  auto& [negative, whole, fraction] = number;
  // Padding is stripped first so that the layout alone decides which zeros show. When there are
  // only zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, which erases them all.
  whole.erase(0, whole.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // Decided after rounding, so that -0.4 written as "0" gives "0" and not "-0".
  if (whole.empty() && fraction.empty()) negative = false;
  if (whole.size() < layout.leastWhole) whole.insert(0, layout.leastWhole - whole.size(), '0');
  if (fraction.size() < layout.leastFraction) fraction.resize(layout.leastFraction, '0');
  if (layout.grouped) {
    // Works from the right so that the places still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".", fraction,
                     layout.suffix);
}

// The digits after the letter of a pattern such as "N0".
std::optional<size_t> Precision(std::string_view pattern, size_t whenAbsent) {
  // The pattern holds at least its letter. More than two characters after it are refused, which
  // sends the caller on to read it as a picture.
  if (pattern.size() == 1) return whenAbsent;
  return pattern.size() <= 3 ? ParseNumber<size_t>(pattern.substr(1)) : std::nullopt;
}

NumberLayout ReadPicture(std::string_view picture) {
  const size_t first = std::min(picture.find_first_of("0#."), picture.size());
  // With no digit marks, npos + 1 is 0; the maximum keeps the end from falling before the start,
  // and the text becomes prefix or suffix.
  const size_t end = std::max(first, picture.find_last_of("0#") + 1);
  const std::string_view digits = picture.substr(first, end - first);
  const size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = digits.substr(std::min(point + 1, digits.size()));
  // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping. A picture
  // without a whole '0', such as "#.00", writes 0.5 as ".50".
  return {.leastWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
          .leastFraction = fraction.find_last_of('0') + 1,
          .mostFraction = fraction.size(),
          .grouped = Contains(whole, ","),
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(end)};
}

NumberLayout ReadNumberPattern(std::string_view pattern) {
  // Nothing is rounded away here; Write still drops the trailing zeros.
  if (pattern.empty()) return {.mostFraction = std::string::npos};
  const char letter = ToUpper(pattern.substr(0, 1))[0];
  // At least one digit is asked for, so that zero under "D0" is not an empty text.
  if (const auto width = Precision(pattern, 1); width && letter == 'D')
    return {.leastWhole = std::max<size_t>(*width, 1)};
  if (const auto places = Precision(pattern, 2); places && (letter == 'N' || letter == 'F')) {
    return {.leastFraction = *places, .mostFraction = *places, .grouped = letter == 'N'};
  }
  return ReadPicture(pattern);
}

std::string WriteReal(double number, int significant, std::string_view pattern) {
  // These have no exponent for ToDecimal to find, so they must be handled before it.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return Write(ToDecimal(number, significant), ReadNumberPattern(pattern));
}

std::string WriteValue(std::string_view text, std::string_view) { return std::string(text); }
std::string WriteValue(float number, std::string_view pattern) { return WriteReal(number, kFloatDigits, pattern); }
std::string WriteValue(double number, std::string_view pattern) { return WriteReal(number, kDoubleDigits, pattern); }

std::string WriteValue(int64_t number, std::string_view pattern) {
  if (pattern.starts_with('X')) {
    // The cast shows a negative number in two's complement: -1 becomes sixteen F's.
    return fmt::format("{:0{}X}", static_cast<uint64_t>(number), Precision(pattern, 1).value_or(1));
  }
  return Write(ToDecimal(number), ReadNumberPattern(pattern));
}

std::optional<int64_t> DatePart(DateTime moment, char letter) {
  // floor goes to the earlier midnight even before 1970, so the time of day is not negative.
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(moment - midnight);
  switch (letter) {
    case 'y': return static_cast<int>(date.year());
    case 'M': return static_cast<unsigned>(date.month());
    case 'd': return static_cast<unsigned>(date.day());
    case 'H': return time.hours().count();
    case 'h': return std::chrono::make12(time.hours()).count();
    case 'm': return time.minutes().count();
    case 's': return time.seconds().count();
    default: return std::nullopt;
  }
}

std::string WriteValue(DateTime moment, std::string_view pattern) {
  if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern[0];
    const size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (const auto part = DatePart(moment, letter)) {
      // The length of the run is the least width: "M" writes 3 as "3" and "MM" as "03". One or two
      // y's keep the last two digits of the year, so 2005 under "yy" is "05".
      text += fmt::format("{:0{}}", letter == 'y' && run <= 2 ? *part % 100 : *part, run);
    } else {
      text.append(run, letter);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace

std::string ToText(const FormatArgument& argument, std::string_view pattern) {
  return std::visit([&](const auto& value) { return WriteValue(value, pattern); }, argument.value);
}

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments, bool* isSound) {
  std::string result;
  if (isSound) *isSound = true;
  while (!text.empty()) {
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes no
    // argument.
    if (text.starts_with("{{") || text.starts_with("}}")) {
      result += text[0];
      text.remove_prefix(2);
      continue;
    }
    if (const size_t close = text[0] == '{' ? text.find('}') : text.npos; close != text.npos) {
      const std::string_view placeholder = text.substr(1, close - 1);
      const size_t colon = placeholder.find(':');
      const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
      if (index && *index < arguments.size()) {
        result += ToText(arguments[*index], colon == text.npos ? "" : placeholder.substr(colon + 1));
        text.remove_prefix(close + 1);
        continue;
      }
    }
    // A brace that gets here is copied alone and the scan goes on right after it, so with one
    // argument "{9} {0}" keeps "{9}" and still fills "{0}".
    if (isSound && (text[0] == '{' || text[0] == '}')) *isSound = false;
    result += text[0];
    text.remove_prefix(1);
  }
  return result;
}

}  // namespace tambrel
