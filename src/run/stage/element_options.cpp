/*
 * Reads numbers out of an element's option text, and gives the caller's fallback where no usable
 * number is found.
 */
#include "run/stage/element_options.h"

#include <cmath>
#include <optional>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

template <class Number>
std::optional<Number> ReadNumber(const OptionDictionary& options, std::string_view key) {
  const std::string* value = options.Find(key);
  if (!value) return std::nullopt;
  std::string_view text = Trim(*value);
  // The sign is dropped before parsing, so "+30" reads as 30.
  if (text.starts_with('+')) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

}  // namespace

float FloatOption(const OptionDictionary& options, std::string_view key, float fallback) {
  const std::optional<float> value = ReadNumber<float>(options, key);
  // An infinity or a NaN that parses also gives the fallback.
  return value && std::isfinite(*value) ? *value : fallback;
}

int IntOption(const OptionDictionary& options, std::string_view key, int fallback) {
  return ReadNumber<int>(options, key).value_or(fallback);
}

}  // namespace tambrel
