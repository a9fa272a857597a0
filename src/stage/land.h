#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// One piece of the ground.
class Land : public Component {
 public:
  // PENDING: map model
  // -1 when the map's own themes hold.
  static int& SpecialLandTheme() {
    struct Theme {
      int value = -1;
    };
    return WorldState<Theme>().value;
  }
};

}  // namespace tambrel
