#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of boss stage C.
class UIGamePlayBossC : public ModeHud {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
