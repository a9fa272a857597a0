#pragma once

#include <string_view>

namespace tambrel {

// Awakening gives a skill's code the ending "_1" or "_2". This is the code without it.
constexpr std::string_view WithoutAwakeningStep(std::string_view code) {
  return code.ends_with("_1") || code.ends_with("_2") ? code.substr(0, code.size() - 2) : code;
}

}  // namespace tambrel
