#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace tambrel {

// The options of a map, an element or a trigger, in the order written.
using OptionDictionary = OrderedMap<std::string, std::string>;

// Lenient readers for the texts of tables, maps and answers. They are here, rather than with the rest of Util, because
// the local server reads the same texts.
namespace Util {

// Anything that is not such a number, or is out of range, reads as 0. Blanks around it and a '+' are allowed.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
// '.' is the decimal point in every locale; ',' may stand between digits. The result is always finite.
float ParseFloat(std::string_view text);

// A member's exact name, for an enumeration that is described.
template <class Enum>
Enum ParseEnum(const std::string& text, Enum defaultValue) {
  boost::describe::enum_from_string(text.c_str(), defaultValue);
  return defaultValue;
}

// Entries without the second separator are skipped, and nothing is trimmed. Of a repeated key the first holds.
OptionDictionary StringToDictionary(std::string_view text, char separatorDataSet = ',', char separatorKeyValue = ':');
// "DX#-30;UP#OK", or "0" for no entries.
std::string DictionaryToString(const OptionDictionary& options);

}  // namespace Util
}  // namespace tambrel
