#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

// How the stage lies on the screen. The stage driver sets it.
struct StageScreen {
  static StageScreen& Get() { return WorldState<StageScreen>(); }

  // The screen's stretch against 16:9.
  float screenWidthRateFromDefault = 1;
  float screenHeightRateFromDefault = 1;
  // -1 while the stage is mirrored.
  float screenReverse = 1;
};

}  // namespace tambrel
