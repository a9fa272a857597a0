#pragma once

#include <string_view>

#include "drive/driver.h"
#include "engine/scene/node.h"

namespace tambrel {

// Steps until a beaten boss's scale has come to nothing, and tells whether it shrank on the way there, its height
// faster than its width.
inline bool ShrinksAwayHeightFirst(Driver& driver, const Node& boss, std::string_view what) {
  bool isShrinking = false;
  driver.Until(
      [&] {
        const Vec3 scale = boss.LocalScale();
        isShrinking = isShrinking || (scale.x > 0 && scale.x < 1 && scale.y < scale.x);
        return scale.x == 0;
      },
      what, 30);
  return isShrinking;
}

}  // namespace tambrel
