#pragma once

#include <string_view>

#include "records/tables/parsing.h"

// Readers for the options of a map's element, which are written "DX#-30;UP#OK".
namespace tambrel {

inline OptionDictionary ParseElementOptions(std::string_view text) { return Util::StringToDictionary(text, ';', '#'); }

// The fallback stands for a missing key, and for a value that is no finite number.
float FloatOption(const OptionDictionary& options, std::string_view key, float fallback);
int IntOption(const OptionDictionary& options, std::string_view key, int fallback);

inline bool OptionIs(const OptionDictionary& options, std::string_view key, std::string_view value) {
  const std::string* found = options.Find(key);
  return found && *found == value;
}

}  // namespace tambrel
