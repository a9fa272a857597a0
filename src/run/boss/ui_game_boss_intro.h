#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// The boss's name and level, shown as its fight opens.
class UIGameBossIntro final : public Component {
  COMPONENT(UIGameBossIntro, Component);

 public:
  void SetData();
  void StartAni();
  void EndAni();

  void OnDestroy() override;

 private:
  Ref<Label> lblBossSubName;
  Ref<Label> lblBossLevel;
};

}  // namespace tambrel
