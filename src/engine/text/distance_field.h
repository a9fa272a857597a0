#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/outline.h"

namespace tambrel {

// One texel for each unit of the area, top row first, holding its distance to the outline: 0 is `spread` units outside,
// the middle value is the edge, 255 is `spread` units inside. The area must hold the outline.
//
// FreeType can make such fields, but takes 3 to 20 ms for each, which stalls a screen of new Japanese text.
std::vector<uint8_t> MakeDistanceField(const Outline& outline, const Rect& area, int spread);

}  // namespace tambrel
