#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class BossCommon;
class Image;
class Label;

// The seconds that the runner's ride has left. In a boss's bonus time it counts that down instead, and ends the stage.
class UIRideGauge final : public Component {
  COMPONENT(UIRideGauge, Component);

 public:
  // Also shows the gauge.
  void SetRideType(bool isFlying);
  void SetBonusMode(bool isOn);
  // It then counts the boss's seconds, ride or none.
  bool IsBonusMode() const { return isBonus; }
  void Refresh();

  void ShowRideGague() { SetActive(true); }
  void HideRideGague() { SetActive(false); }
  void PlayRideGaugeAni();
  void StopRideGaugeAni();

 private:
  void EndBonusTime();
  void ShowSeconds(float leftSec);

  Ref<Label> lblLeftTime;
  // The point and two decimals.
  Ref<Label> lblLeftTime_2;
  Ref<Image> flagRenderer;
  std::string groundFlag;
  std::string flyingFlag;
  Ref<Animator> rideGaugeAni;

  bool isBonus = false;
  bool isStopGauge = false;
  Ref<BossCommon> curBoss;
};

}  // namespace tambrel
