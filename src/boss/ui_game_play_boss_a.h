#pragma once

#include "boss/ui_game_boss_info.h"
#include "boss/ui_ride_sec_gauge.h"

namespace tambrel {

// The HUD of the first boss's stage.
struct UIGamePlayBossA {
  // PENDING: boss stages
  Ref<UIGameBossInfo> bossInfo;
  Ref<UIRideSecGauge> rideSecGauge;
};

}  // namespace tambrel
