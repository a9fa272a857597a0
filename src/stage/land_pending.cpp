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

void Land::Init() {}
void Land::SetTheme(int) {}
void Land::SetSpriteColor(float) {}
DEFINE_COMPONENT(Land) {}

}  // namespace tambrel
