#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class ParticleOrderChangerInUI;
class Widget;

// A particle effect among the widgets of a screen, drawn just above `targetSprite`. The effect is the template
// `effectSrc`, or whatever is written below the node.
class UIEffect final : public Component {
  COMPONENT(UIEffect, Component);

 public:
  // Makes the effect if need be, and hides it until it is started.
  void Init();
  // Each of these starts it from the beginning.
  void StartEffect(bool sortingOrderChange);
  void StartEffect(Ref<Node> parent, Vec3 localPos, Vec3 localScale);
  // At that sorting order, whatever the target sprite.
  void StartEffectWithForcedOrder(int order);
  void StopEffect() { SetActive(false); }
  void ChangeParticleOrder(Ref<Widget> sprite);

  void CheckContent() override;

  std::string effectSrc;
  Ref<Widget> targetSprite;

 private:
  void Prepare();
  void Restart();

  Ref<Node> effect;
  Ref<ParticleOrderChangerInUI> particleOrderChanger;
  bool isSortingOrderChange = false;
};

}  // namespace tambrel
