/*
 * Cuts texts into keys and values; ValueAfter and SplitPairs both build on SplitPair, so the same
 * rule for separators holds in all three.
 */
#include "records/tables/text_pairs.h"

#include "engine/base/strings.h"

namespace tambrel {

std::optional<TextPair> SplitPair(std::string_view text, char separator) {
  const size_t keyEnd = text.find(separator);
  if (keyEnd == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(keyEnd + 1);
  // With '=', "a=b=c" gives a and b; without a second separator find returns npos and substr takes
  // the whole rest.
  return TextPair{std::string(text.substr(0, keyEnd)), std::string(rest.substr(0, rest.find(separator)))};
}

std::string ValueAfter(std::string_view text, char separator) {
  return SplitPair(text, separator).value_or(TextPair{}).value;
}

std::vector<TextPair> SplitPairs(std::string_view text, char betweenItems, char separator) {
  std::vector<TextPair> pairs;
  for (const std::string& item : Split(text, betweenItems)) {
    if (auto pair = SplitPair(item, separator)) pairs.push_back(std::move(*pair));
  }
  return pairs;
}

}  // namespace tambrel
