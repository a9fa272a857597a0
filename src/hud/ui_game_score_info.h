/*
 * Takes the run's score, candy-world score, guild buffs and warp bonus for the score panel through
 * calls with empty bodies. The one query, IsAddWarpBonusEffect, answers false, and the class
 * declares no data fields beside its component macro.
 */
#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The HUD's score panel.
class UIGameScoreInfo : public Component {
  COMPONENT(UIGameScoreInfo, Component);

 public:
  // PENDING: HUD
  void SetScore(double) {}
  void SetCandyWorldScore(double) {}
  void StartGuildBuff() {}
  void StartGuildBuffRegion() {}
  bool IsAddWarpBonusEffect() const { return false; }
  void StartWarpBonus() {}
  void ShowChangeStatus(const std::string& /*status*/, int /*value*/) {}
  void StartGuildBuffChar() {}
  void StartGuildBuffCharSubtract() {}
  void Init() {}
  void Refresh() {}
  void StartCandyWorld() {}
  void SynchronizeScoreBonus() {}
  void StartGuildBuffRegionSubtract(float /*lastGuildBuffRegion*/) {}
};

}  // namespace tambrel
