#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of boss stage D. It opens its own result.
class UIGamePlayBossD : public ModeHud {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
