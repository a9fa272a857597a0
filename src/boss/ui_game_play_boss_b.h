#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of boss stage B. It is stepped by its boss, and opens its own result.
class UIGamePlayBossB : public ModeHud {
 public:
  // PENDING: boss stages
};

}  // namespace tambrel
