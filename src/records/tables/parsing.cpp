/*
 * Reads numbers and option lists from text, and writes option lists back, answering bad input with
 * a default instead of an error. The number readers share one clean-up step before they parse.
 */
#include "records/tables/parsing.h"

#include <cmath>

#include "engine/base/strings.h"

namespace tambrel::Util {
namespace {

std::string_view WithoutPlusAndBlanks(std::string_view text) {
  text = Trim(text);
  // "+-5" keeps its plus, since dropping it would leave a valid -5.
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

int ParseInt(std::string_view text) { return ParseNumber<int>(WithoutPlusAndBlanks(text)).value_or(0); }

int64_t ParseLong(std::string_view text) { return ParseNumber<int64_t>(WithoutPlusAndBlanks(text)).value_or(0); }

float ParseFloat(std::string_view text) {
  text = WithoutPlusAndBlanks(text);
  // When there is no '.', find gives npos, which is larger than any position, so "1,234" counts as
  // grouped just like "1,234.5". A leading comma, or one after the point, does not.
  const bool isGrouped = text.find(',') != text.npos && text.find(',') > 0 && text.rfind(',') < text.find('.');
  const auto number = isGrouped ? ParseNumber<float>(ReplaceAll(text, ",", "")) : ParseNumber<float>(text);
  return number && std::isfinite(*number) ? *number : 0.0f;
}

OptionDictionary StringToDictionary(std::string_view text, char separatorDataSet, char separatorKeyValue) {
  OptionDictionary options;
  for (const std::string& entry : Split(text, separatorDataSet)) {
    const std::vector<std::string> parts = Split(entry, separatorKeyValue);
    // Parts after the second are ignored, so "a:b:c" stores "b" under "a".
    if (parts.size() >= 2) options.Add(parts[0], parts[1]);
  }
  return options;
}

// To read this text back, StringToDictionary needs ';' and '#' instead of its defaults. The "0"
// then has no '#' and gives no entries again.
std::string DictionaryToString(const OptionDictionary& options) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : options) entries.push_back(key + "#" + value);
  return entries.empty() ? "0" : Join(entries, ";");
}

}  // namespace tambrel::Util
