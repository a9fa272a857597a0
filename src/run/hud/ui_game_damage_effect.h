#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Widget;

// Flashes the edges of the screen when the runner is hurt.
class UIGameDamageEffect final : public Component {
  COMPONENT(UIGameDamageEffect, Component);

 public:
  void Init() { body->SetActive(false); }
  void StartEffect() { flash.Restart(DamageEffectProcess()); }

 private:
  Task DamageEffectProcess();

  Ref<Node> body;
  std::vector<Ref<Widget>> sprites;
  TaskSlot flash{this};
};

}  // namespace tambrel
