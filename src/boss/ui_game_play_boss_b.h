#pragma once

#include "boss/ui_result_boss.h"
#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of boss stage B. It is stepped by its boss, and opens its own result.
class UIGamePlayBossB : public ModeHud {
 public:
  // PENDING: boss stages
  Ref<UIResultBoss> uiResultBoss;
};

}  // namespace tambrel
