#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of boss stage F.
class UIGamePlayBossF : public ModeHud {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
