#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "run/boss/ui_boss_skill_key.h"
#include "run/hud/ui_object_to_world_pos.h"

namespace tambrel {

class Image;
class Label;
class Slider;

// The small charge gauge that rides over the runner in the dragon's stage.
class UIBossESkillGauge final : public UIObjectToWorldPos {
  COMPONENT(UIBossESkillGauge, UIObjectToWorldPos);

 public:
  void Init();
  // Seconds charged: the fill runs from 0.167 at 0 s to 0.834 at 2 s, and the sprites fade in over the first 0.3 s.
  void SetTimeValue(float seconds);

  Ref<Slider> sliderSkill;
  Ref<Node> goMax;
  Ref<Image> spGauge;
  Ref<Image> spBackground;

 private:
  float spriteEaseValue = 0;
};

// The dragon stage's shot button. While it is enabled it charges by itself; a press after half a second of charge fires
// the runner's shot, from power 10 up to 100 at two seconds. The skill key presses it too.
class UIBossESkill final : public Component {
  COMPONENT(UIBossESkill, Component);

 public:
  enum class ButtonState { None, Ready, PreCharging, Charging, ChargingMax };
  enum class SkillState { None, Charging, StartAttack, PostAttack };

  static constexpr Vec3 leftPos{70, -255, 0};
  static constexpr Vec3 rightPos{-140, -255, 0};
  static constexpr Color colorBottomMax{1, 1, 1, 1};
  static constexpr Color colorBottomNonMax{0.347f, 0.476f, 0.628f, 1};

  void OnStart() override;
  void Update() override;

  void Init(Ref<UIBossESkillGauge> gauge);
  void Show();
  void Hide();
  void EnableSkill(bool enable);
  void EnableMax(bool enable);
  void StartCharge();
  void FinishCharge();
  void OnPressSkill(Ref<Node> button, bool isPress);
  void ClearBossERideSkill();
  void StartPossibleBossERideSkill();
  void Refresh();

  ButtonState GetButtonState() const { return buttonState; }
  SkillState GetSkillState() const { return skillState; }
  float GetAttackPower() const { return attackPower; }
  float GetChargingTime() const { return curChargingTime; }

  Ref<Node> btnSkill;
  Ref<Node> bgEnable;
  Ref<Node> bgDisable;
  Ref<Slider> barCharge;
  Ref<Image> spChargeBackground;
  Ref<Image> spChargeForeground;
  Ref<Image> spMaxBackground;
  Ref<Image> spMaxForeground;
  Ref<Label> lblMax;

 private:
  Ref<UIBossESkillGauge> bossESkillGauge;
  UIBossSkillKey skillKey;
  ButtonState buttonState = ButtonState::None;
  SkillState skillState = SkillState::None;
  float attackPower = 0;
  float skillStartTime = 0;
  float curChargingTime = 0;
  float startTime = 0;
};

}  // namespace tambrel
