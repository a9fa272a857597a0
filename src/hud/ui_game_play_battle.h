#pragma once

#include <string>
#include "engine/scene/component.h"
#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of the speed-run, survivor and hunting races.
class UIGamePlayBattle : public ModeHud {
 public:
  // PENDING: races
  void StartTimer() {}
  void ShowGameEnd(bool /*showFinish*/) {}
  float GetPlayTime() const { return 0; }
  void AddHeartPoint() {}
  void AddHuntingPoint(const std::string& /*code*/, bool /*bigSize*/, bool /*isGoldMonster*/, bool /*isRideKill*/,
                       bool /*isBulletKill*/, Vec3 /*worldPos*/) {}
  void StopCountDown() {}
};

}  // namespace tambrel
