/*
 * Parses a hex color, giving nothing for a wrong length or a character that is no hex digit.
 */
#include "engine/base/color.h"

#include <charconv>

namespace tambrel {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
  // Alpha is the low byte: "FF000080" is red with an alpha of 128 / 255.
  return hex.size() == 6 ? FromRgb(value) : FromRgb(value >> 8).WithAlpha((value & 255) / 255.0f);
}

}  // namespace tambrel
