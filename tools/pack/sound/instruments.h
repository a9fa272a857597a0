#pragma once

#include <optional>
#include <string_view>

namespace tambrel::pack {

// A General MIDI sound: a program counted from 0, or one drum of the standard kit.
struct Instrument {
  int program = 0;
  std::optional<int> drumKey;
};

// By name, or by its General MIDI number from 1 to 128.
std::optional<Instrument> FindInstrument(std::string_view name);

}  // namespace tambrel::pack
