#include "engine/scene/world_state.h"
#include "stage/land.h"

namespace tambrel {

// PENDING: land pieces
int& Land::SpecialLandTheme() {
  struct Theme {
    int value = -1;
  };
  return WorldState<Theme>().value;
}

}  // namespace tambrel
