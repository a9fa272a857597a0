#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;

// The banner that announces a boss stage.
class UIGameStartBoss final : public Component {
  COMPONENT(UIGameStartBoss, Component);

 public:
  void Open();

 private:
  Ref<Animator> animator;
  Ref<Label> lblBattleStart;
  Ref<Label> lblBossName;
};

}  // namespace tambrel
