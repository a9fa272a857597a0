#include "ui/currency/ui_global_acquire_currency.h"

#include "engine/render/camera.h"
#include "ui/currency/ui_global_acquire_effect.h"
#include "ui/grow_pool.h"

namespace tambrel {

namespace {

constexpr float kOpenSec = 2;

}  // namespace

DEFINE_COMPONENT(UIGlobalAcquireCurrency) {
  FIELDS(spreadSec, spreadSecRandomValue, spreadPositionVariation, spreadPositionEaseValue, spreadScaleEaseValue,
         aquireSec, aquireEaseValue, effectControllerSrc);
}

void UIGlobalAcquireCurrency::Open(std::vector<AcquireEffectData> effectDats) {
  Base::Open();
  run.Restart(AcquireEffectProcess(std::move(effectDats)));
}

void UIGlobalAcquireCurrency::Close() {
  Base::Close();
  for (const auto& controller : effectControllers) controller->StopEffect();
}

Task UIGlobalAcquireCurrency::AcquireEffectProcess(std::vector<AcquireEffectData> effectDats) {
  effectControllerSrc->SetActive(false);
  GrowPool(effectControllers, effectControllerSrc, std::ssize(effectDats), "UIGlobalAcquireEffectController");
  co_await NextFrame();

  for (size_t i = 0; i < effectControllers.size(); ++i) {
    effectControllers[i]->SetActive(i < effectDats.size());
    if (i < effectDats.size()) effectControllers[i]->StartAcquireEffect(*GetCamera(), effectDats[i]);
  }
  co_await Seconds(kOpenSec);
  Close();
}

}  // namespace tambrel
