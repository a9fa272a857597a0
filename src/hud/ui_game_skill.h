/*
 * Takes the skill button's gauge, count and mode changes through calls with empty bodies, and
 * holds references to its image, gauges, count label and effects. The references are public and
 * none of the calls here touches them. Their types are only declared, so code that uses their
 * members needs the matching headers.
 */
#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class UIEffect;

// The skill button.
class UIGameSkill : public Component {
  COMPONENT(UIGameSkill, Component);

 public:
  // PENDING: HUD
  void ChangeRelayRunSkillBtn(const std::string& /*skillCode*/, float /*gauge*/) {}
  void SetActiveSkillBtn(const std::string& /*skillCode*/, bool /*isCountSkill*/) {}
  void SetSkillBtnGauge(float) {}
  void SetFastSkillBtnGauge(float /*chargeRate*/) {}
  void SetSkillCount(int) {}
  void SetSkillCountGauge(float) {}
  void StartHuntingBoomerangSkillGague() {}
  void Init() {}
  void RefreshSkillBar() {}
  void SetGuildBattleSkillBtn() {}
  void StartCandyWorldSkill() {}
  void EndCandyWorld() {}
  Ref<Node> objTutoiral;
  Ref<Image> sprSkillbtn01;
  Ref<Slider> barSkillGauge;
  Ref<Slider> barSubSkillGauge;
  Ref<Label> lblSkillCount;
  Ref<UIEffect> effect_skill_on;
  Ref<UIEffect> effect_skill_off;
};

}  // namespace tambrel
