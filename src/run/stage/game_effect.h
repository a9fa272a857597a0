#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

// Keeps one effect on a character, a pet or a part of the HUD, and switches it on and off. The effect is the template
// `effectSrc`, or whatever is written below the node.
class GameEffect final : public Component {
  COMPONENT(GameEffect, Component);

 public:
  // Leaves any time-out as it is.
  void StartEffect() { SetActive(true); }
  // Stops by itself after so many seconds of the stage clock.
  void StartEffect(float durationSec);
  void StopEffect();
  bool IsAvtivated() const { return IsActiveSelf(); }

  void SetTimeOutSec(float sec);
  bool IsTimeOut() const;

  // Does nothing once the effect exists.
  void InstantiateEffect();
  Ref<Node> GetEffectObj() const { return effect; }

  void OnStart() override;
  void CheckContent() override;

  std::string effectSrc;
  // Has the effect drawn by the stage's camera whatever layer its owner is on.
  bool layerDefault = false;

 private:
  Task StartEffectProcess();

  Ref<Node> effect;
  float endTime = 0;  // 0 is never.
  TaskSlot timeOut{this};
};

}  // namespace tambrel
