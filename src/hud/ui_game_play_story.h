#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of a story stage.
class UIGamePlayStory : public ModeHud {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
