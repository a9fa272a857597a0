#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The skill button.
class UIGameSkill : public Component {
 public:
  // PENDING: HUD
  void ChangeRelayRunSkillBtn(const std::string& /*skillCode*/, float /*gauge*/) {}
  void SetActiveSkillBtn(const std::string& /*skillCode*/, bool /*isCountSkill*/) {}
  void SetSkillBtnGauge(float) {}
  void SetFastSkillBtnGauge(float /*chargeRate*/) {}
  void SetSkillCount(int) {}
  void SetSkillCountGauge(float) {}
  void StartHuntingBoomerangSkillGague() {}
};

}  // namespace tambrel
