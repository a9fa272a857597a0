#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of a practice run.
class UIGamePlayPractice : public ModeHud {
 public:
  // PENDING: practice
};

}  // namespace tambrel
