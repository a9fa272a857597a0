#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class BossC;
class Label;
class Slider;

// The cloud boss's panel: the health it has lost, its two name lines and the player's seconds left, whole seconds and
// hundredths apart.
class UIGameBossInfoC final : public Component {
  COMPONENT(UIGameBossInfoC, Component);

 public:
  // Binds the stage's boss, when it is the cloud, and fills the panel hidden.
  void Init();
  void Show();
  void Hide();
  // Shows it with its start clip.
  void AnimateShow();
  void Refresh();
  // Ends the fight once no time is left.
  void RefreshTimer();
  // The bar moves only when the whole number of the health changes.
  void RefreshHealth();
  // The opening fills the bar as it fills the sky.
  void SetHealthBar(float value);
  bool IsActivated() const { return isActivated; }
  float GetLeftSec() const { return leftSec; }

  void OnDestroy() override;

  Ref<Animator> animator;
  Ref<Slider> pbBossHealth;
  Ref<Label> lblBossName1, lblBossName2;
  Ref<Label> lblBossTime1, lblBossTime2;

 private:
  bool isActivated = false;
  Ref<BossC> targetBoss;
  int lastHealth = 0;
  int curHealth = 0;
  Vec3 leftSecDefaultPos1{-18, 0, 0};
  Vec3 leftSecDefaultPos2{34, -3, 0};
  Vec3 leftSec2Gab{-10, 0, 0};
  Vec3 leftSec1Gab{-20, 0, 0};
  float leftSec = 0;
};

}  // namespace tambrel
