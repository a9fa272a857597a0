#pragma once

#include <vector>

#include "ui/currency/acquire_effect_data.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class UIGlobalAcquireEffectController;

// The overlay on which gained currencies burst out, scatter and fly into the bar. It closes by itself.
class UIGlobalAcquireCurrency final : public UIGlobalBase {
  COMPONENT(UIGlobalAcquireCurrency, UIGlobalBase);

 public:
  static Ref<UIGlobalAcquireCurrency> Instance() { return WindowInstance<UIGlobalAcquireCurrency>(); }

  void Open(std::vector<AcquireEffectData> effectDats);
  void Close() override;
  void CloseByEscape() override {}

  // The scatter: its seconds, the share that chance adds to them, and its reach in world units.
  float spreadSec = 0;
  float spreadSecRandomValue = 0;
  float spreadPositionVariation = 0;
  // Each icon overshoots by a random amount from 1 to these.
  float spreadPositionEaseValue = 1;
  float spreadScaleEaseValue = 1;
  // The flight to the bar, and how far at most an icon draws back before it.
  float aquireSec = 0;
  float aquireEaseValue = 1;

 private:
  Task AcquireEffectProcess(std::vector<AcquireEffectData> effectDats);

  Ref<UIGlobalAcquireEffectController> effectControllerSrc;
  std::vector<Ref<UIGlobalAcquireEffectController>> effectControllers;
  TaskSlot run{this};
};

}  // namespace tambrel
