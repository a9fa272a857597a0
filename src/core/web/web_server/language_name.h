#pragma once

#include <string_view>

namespace tambrel {

// The name under which the server knows a device's language: "ja" is "Japanese". "Unknown" for one that it does not.
std::string_view LanguageName(std::string_view language, std::string_view country);

}  // namespace tambrel
