/*
 * Checks the names and values of SVG markup by their form alone. IsSoundValue picks the check by
 * attribute: a path is walked command by command while its numbers are counted, a colour is tested
 * for its shape, and anything else passes.
 */
#include "pack/svg/value_checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tambrel::pack {
namespace {

constexpr std::string_view kElements[] = {
    "circle",   "clipPath",       "defs",   "desc", "ellipse", "filter",  "g",
    "line",     "linearGradient", "marker", "mask", "path",    "pattern", "polygon",
    "polyline", "radialGradient", "rect",   "stop", "style",   "title",   "use"};

bool IsSoundColor(std::string_view value) {
  // Forms such as none or url(#a) pass because they do not begin with a digit; 12 or an empty
  // value fails.
  if (!value.starts_with('#')) return !value.empty() && !std::isdigit(static_cast<unsigned char>(value.front()));
  const size_t digits = value.size() - 1;
  return (digits == 3 || digits == 4 || digits == 6 || digits == 8) &&
         value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
}

// How many numbers a path command takes; -1 for a character that is no command.
int NumbersOfCommand(char letter) {
  constexpr std::string_view kCommands = "ZzHhVvMmLlTtQqSsCcAa";
  constexpr int kNumbers[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
  const size_t at = kCommands.find(letter);
  // Capital and small letter stand in pairs, so half the position gives the count: c is at 17, 17
  // / 2 is 8, and kNumbers[8] is 6.
  return at == kCommands.npos ? -1 : kNumbers[at / 2];
}

bool IsSoundPath(std::string_view path) {
  constexpr int kArcNumbers = 7;
  const char* at = path.data();
  const char* const end = at + path.size();
  int wanted = -1;
  int given = 0;
  // A command may repeat its set of numbers: M0 0 5 5 has two pairs and is complete, M0 0 5 is
  // not. No number may stand before the first command or after Z.
  const auto isComplete = [&] { return wanted <= 0 ? given == 0 : given > 0 && given % wanted == 0; };
  while (at < end) {
    // A plus is skipped because from_chars accepts no leading one.
    if (*at == ' ' || *at == ',' || *at == '+' || *at == '\n' || *at == '\t') {
      ++at;
    } else if (const int numbers = NumbersOfCommand(*at); numbers >= 0) {
      if (!isComplete() || (wanted < 0 && *at != 'M' && *at != 'm')) return false;
      wanted = numbers;
      given = 0;
      ++at;
    } else {
      // An arc's two flags are one digit each, and need nothing between them.
      const bool isFlag = wanted == kArcNumbers && (given % wanted == 3 || given % wanted == 4);
      float number = 0;
      // In a5 5 0 0110 10 the flags are read as 0 and 1, and 10 and 10 follow. Elsewhere a number
      // ends where it can go no further, so 1-2 gives 1 and -2.
      const auto [stop, error] = std::from_chars(at, isFlag ? at + 1 : end, number);
      if (error != std::errc{} || (isFlag && number > 1)) return false;
      at = stop;
      ++given;
    }
  }
  return isComplete();
}

}  // namespace

bool IsDrawableElement(std::string_view name) {
  return std::ranges::find(kElements, name) != std::end(kElements) || (name.starts_with("fe") && name != "feImage");
}

bool IsColorAttribute(std::string_view name) { return name == "fill" || name == "stroke" || name.ends_with("color"); }

bool IsSoundValue(std::string_view attribute, std::string_view value) {
  if (attribute == "d") return IsSoundPath(value);
  return !IsColorAttribute(attribute) || IsSoundColor(value);
}

}  // namespace tambrel::pack
