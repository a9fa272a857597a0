#pragma once

#include <string_view>

namespace tambrel {

// The shape of a carousel's ring, in the carousel's local units.
struct UICircleScrollOption {
  float radiusX = 0;
  // The back stands this far above the front.
  float radiusY = 0;
  // The local y of the front place.
  float pivotY = 0;
  float minScale = 1;
  float maxScale = 1;
  // Added near the front.
  float addMaxScale = 0;
  // Kept with the record; nothing reads them.
  float centerAngle = 0;
  float subContentMaxAngle = 0;
};

// In a template it is its numbers in the order above; the last two may be left out.
bool ParseField(std::string_view text, UICircleScrollOption& option);

}  // namespace tambrel
