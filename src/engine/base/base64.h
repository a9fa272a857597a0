#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tambrel {

// The standard alphabet, filled with '=' to a multiple of four.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace tambrel
