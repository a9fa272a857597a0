#pragma once

#include "boss/ui_game_boss_info.h"
#include "boss/ui_ride_sec_gauge.h"
#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of the first boss's stage.
class UIGamePlayBossA : public ModeHud {
 public:
  // PENDING: boss stages
  Ref<UIGameBossInfo> bossInfo;
  Ref<UIRideSecGauge> rideSecGauge;
};

}  // namespace tambrel
