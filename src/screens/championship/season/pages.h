#pragma once

#include "engine/base/math.h"

// Where the two pages of a term's results stand.
namespace tambrel::SeasonPages {

inline constexpr Vec3 kInView{0, 0, 0};
inline constexpr Vec3 kOffLeft{-1500, 0, 0};
inline constexpr Vec3 kOffRight{1500, 0, 0};

}  // namespace tambrel::SeasonPages
