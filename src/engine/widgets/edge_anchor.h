#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace tambrel {

// Ties one edge of a widget to a line across another rectangle. Written as "left+8", "center", "top-12".
struct EdgeAnchor {
  float fraction = 0;  // 0 is the other's left or bottom, 1 its right or top.
  float offset = 0;
};

bool ParseField(std::string_view text, std::optional<EdgeAnchor>& anchor);

// What a widget's edges are tied to when no widget is named. Parent is the nearest widget above, or else the frame.
// As for a ScreenAnchor, the screen and the frame lie around the parent node's origin.
enum class AnchorArea { Parent, Frame, Screen };
BOOST_DESCRIBE_ENUM(AnchorArea, Parent, Frame, Screen)

}  // namespace tambrel
