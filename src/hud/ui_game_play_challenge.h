#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of a challenge. The root does not open its start banner.
class UIGamePlayChallenge : public ModeHud {
 public:
  // PENDING: challenges
};

}  // namespace tambrel
