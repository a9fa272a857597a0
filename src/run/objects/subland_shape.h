#pragma once

#include <optional>
#include <string_view>

namespace tambrel {

// The surface of a hurdle that can be stood on. Its row is that of its low end.
struct SublandShape {
  // Empty for the other hurdles.
  static std::optional<SublandShape> Of(std::string_view hurdleCode);

  // How many rows above its own each end lies.
  int LeftRise() const { return rise < 0 ? -rise : 0; }
  int RightRise() const { return rise > 0 ? rise : 0; }

  int tiles = 0;
  // In rows, from left to right: 2, 0 or -2.
  int rise = 0;
};

}  // namespace tambrel
