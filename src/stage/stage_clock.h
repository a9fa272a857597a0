#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

// The time that a run goes by. The stage driver advances it once a frame; outside a stage it stands still.
struct StageClock {
  static StageClock& Get() { return WorldState<StageClock>(); }

  float time = 0;
  float deltaTime = 0;
};

}  // namespace tambrel
