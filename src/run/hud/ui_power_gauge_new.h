#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class ParticleEmitter;
class Slider;

// The runner's lives, as a bar and a count.
class UIPowerGaugeNew final : public Component {
  COMPONENT(UIPowerGaugeNew, Component);

 public:
  void Refresh();
  // A flash in the colour of the shield that the runner now wears.
  void SetShiledUIEffect();

  Ref<Label> lblLife;
  Ref<Slider> powerBar;

 private:
  Ref<Node> shiledGauge;
  Ref<Node> normalGauge;
  Ref<Node> powerGaugeEffect;
  Ref<Node> powerGaugeActiveEffect;
  std::vector<Ref<ParticleEmitter>> powerGaugeParticles;

  float power = 0;
  // The count that the label shows; none before the first refresh with power.
  int shownLives = -1;
};

}  // namespace tambrel
