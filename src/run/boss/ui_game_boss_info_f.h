#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/boss/ui_boss_skill_key.h"
#include "run/hud/ui_object_to_world_pos.h"

namespace tambrel {

class Animator;
class BossF;
class Image;
class Label;
class Slider;
class UIRideGauge;
class UIBossFSkillGauge;

// A bubble-shot button of the starfish's stage: the counted one of the spinning phases, or the endless one of the
// bonus phases. On the desktop the skill key presses it.
class UIBossFSkill final : public Component {
  COMPONENT(UIBossFSkill, Component);

 public:
  enum class ButtonState { None, Ready, PreCharging, Charging, ChargingMax };

  static constexpr Vec3 leftPos{70, -255, 0};
  static constexpr Vec3 rightPos{-140, -255, 0};

  // The side follows the skill-button option as it stands now.
  void Init(Ref<UIBossFSkillGauge> gauge);
  void Show();
  void Hide();
  void EnableSkill(bool enable);
  void SetBulletCount(int count);
  void Refresh() {}
  void OnPressSkill(Ref<Node> go, bool isPress);
  void Update() override;

  bool IsEnabled() const { return buttonState == ButtonState::Ready; }
  ButtonState GetButtonState() const { return buttonState; }

  // --- What the template supplies ---
  Ref<Node> btnSkill;
  Ref<Label> lblbossFbuleetCount;
  Ref<Node> bgEnable;
  Ref<Node> bgDisable;

 private:
  void FinishCharge();
  Task EnableAgainProcess();
  Task AttackAnimation();

  ButtonState buttonState = ButtonState::None;
  Ref<BossF> curboss;
  float endButtonTime = 0;
  bool isBound = false;
  UIBossSkillKey skillKey;
  TaskSlot enableAgain{this};
  TaskSlot attack{this};
};

// The five marks of the shots left, over the runner.
class UIBossFBulletGauge final : public UIObjectToWorldPos {
  COMPONENT(UIBossFBulletGauge, UIObjectToWorldPos);

 public:
  void Init();
  void InitBullets();
  // Hides the mark of that index; one outside the marks hides nothing.
  void SetBullets(int bulletCount);

  std::vector<Ref<Node>> bullets;
};

// The charge gauge over the runner. The starfish's stage never shows it.
class UIBossFSkillGauge final : public UIObjectToWorldPos {
  COMPONENT(UIBossFSkillGauge, UIObjectToWorldPos);

 public:
  void Init();

  Ref<Slider> sliderSkill;
  Ref<Node> goMax;
  Ref<Image> spGauge;
  Ref<Image> spBackground;
  float spriteEaseValue = 0;
};

// The starfish's panel: the phase bar, the two shot buttons, the marks and gauge over the runner and the time gauge.
class UIGameBossInfoF final : public Component {
  COMPONENT(UIGameBossInfoF, Component);

 public:
  static constexpr std::array<float, 5> uiPhasePosX{-180.5f, -90, 0, 90, 180.5f};

  void Init();
  void Show();
  void Hide();
  void Refresh();
  void ShowMainPhaseUI();
  void HideMainPhaseUI();
  void ShowBonusPhaseUI();
  void HideBonusPhaseUI();
  void ShowRideSecGauge();
  void InitBossFBulletGauge();
  void SetBossFBulletCount(int count);
  void NextPhaseUI();

  int GetPhase() const { return phase; }
  bool IsActivated() const { return isActivated; }

  // --- What the template supplies ---
  Ref<UIRideGauge> rideSecGauge;
  Ref<UIBossFSkill> bossFSkill;
  Ref<UIBossFSkill> bossFSkill_infinite;
  Ref<UIBossFSkillGauge> bossFSkillGauge;
  Ref<UIBossFBulletGauge> bossFBulletGauge;
  Ref<Node> uiPhaseIcon;

 private:
  Task OnceOffProcess();

  bool isActivated = false;
  Vec3 phaseIconPos{};
  int phase = 0;
  Ref<Animator> phaseAni;
  TaskSlot onceOff{this};
};

}  // namespace tambrel
