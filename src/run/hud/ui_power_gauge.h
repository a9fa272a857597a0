#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class ParticleEmitter;
class Slider;

// The runner's power as a ring that fills once for each resurrection, with a spark on its tip. Its owner steps it.
class UIPowerGauge final : public Component {
  COMPONENT(UIPowerGauge, Component);

 public:
  void Init();
  void Refresh();

 private:
  void ShowLook();
  void StartPowerEffect();
  void PlaceSpark(float ringValue);

  Ref<Slider> pgbPower;
  Ref<Label> lblLife;
  Ref<Image> sprBar;
  // The rounds that are full.
  Ref<Image> sprBar_Under;
  Ref<Image> sprPowerIcon;
  Ref<Image> sprLifeIcon;
  Ref<Image> sprSkullIcon;
  Ref<Node> effShield;
  // Turns the spark about the ring's centre.
  Ref<Node> effectPowerCenterObj;
  Ref<Node> effectPowerObj;
  std::vector<Ref<ParticleEmitter>> effectPowerParticles;

  float power = 0;
  float endPowerEffectTime = 0;
};

}  // namespace tambrel
