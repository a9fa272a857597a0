#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// The cube boss.
// PENDING: boss stages
class BossD {
 public:
  // What every cube boss shares with the stage's blocks.
  struct SharedState {
    // The body that last played an animation.
    int currentAnimationIndex = 0;
    // "O" or "G". Blocks of this colour heal it.
    std::string cubeColor;
  };
  static SharedState& Shared() { return WorldState<SharedState>(); }
};

}  // namespace tambrel
