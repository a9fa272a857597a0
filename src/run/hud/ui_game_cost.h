#pragma once

#include "ui/currency/ui_currency.h"

namespace tambrel {

class Panel;

// What a run costs. When it is paid, a copy floats up and fades.
class UIGameCost final : public UICurrency {
  COMPONENT(UIGameCost, UICurrency);

 public:
  // In place of one that is playing, whose callback is dropped.
  void StartConsumeAnimation(Callback<> onComplete = {});
  // The Z key previews the animation.
  void Update() override;

 private:
  Task ConsumeAnimationProcess(Callback<> onComplete);

  Ref<Panel> pnlAnimation;
  float animationY = 0;
  TaskSlot consume{this};
};

}  // namespace tambrel
