#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;
class UIBossESkill;
class UIBossESkillGauge;
class UIBossHpGauge;
class UIRideSecGauge;

// The dragon's panel: its HP gauge, the runner's seconds, the two names, and the shot button with its gauge.
class UIGameBossInfoE final : public Component {
  COMPONENT(UIGameBossInfoE, Component);

 public:
  void Init();
  void Show();
  void Hide();
  void ShowBossHpGauge();
  void ShowRideSecGauge();
  void AnimatorShow();
  void AnimatorReShow();
  void AnimatorHide();
  void ShowSkillGuage();
  void HideSkillGuage();
  void SetBersek();
  // The shot button charges only while the panel is shown.
  void Refresh();
  // The "start" clip's event: both gauges count up.
  void StartOpeing();
  bool IsActivated() const { return isActivated; }

  Ref<UIRideSecGauge> rideSecGauge;
  Ref<UIBossHpGauge> bossHpGauge;
  Ref<UIBossESkill> bossESkill;
  Ref<UIBossESkillGauge> bossESkillGauge;
  Ref<Label> lblBossName;
  Ref<Label> lblPlayerName;
  Ref<Animator> uiAnimator;
  std::vector<Ref<Node>> effectObjs;

 private:
  bool isActivated = false;
};

}  // namespace tambrel
