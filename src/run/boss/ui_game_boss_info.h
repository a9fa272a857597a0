#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;
class UIBossHpGauge;
class UIEffect;
class UIRideSecGauge;

// The first boss's panel: its HP gauge, the runner's seconds, the two names and the versus and explosion effects.
class UIGameBossInfo final : public Component {
  COMPONENT(UIGameBossInfo, Component);

 public:
  // When the fight starts.
  void Init();
  void ShowBossHpGauge();
  void ShowRideSecGauge();
  void Show();
  void Hide();
  void AnimatorShow();
  void AnimatorReShow();
  void AnimatorHide();
  void Refresh();
  // The "start" clip's event: both gauges count up.
  void StartOpeing();

  Ref<UIRideSecGauge> rideSecGauge;
  Ref<UIBossHpGauge> bossHpGauge;
  Ref<Label> lblBossName;
  Ref<Label> lblPlayerName;
  Ref<Animator> uiAnimator;
  std::vector<Ref<Node>> effectObjs;
  Ref<UIEffect> versusEffect;
  Ref<UIEffect> morroExplosionEffect;
};

}  // namespace tambrel
