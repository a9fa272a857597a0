#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/currency/bounce_coin_data.h"

namespace tambrel {

class UIEffect;

// The flight of one coin into its counter on the currency bar. It stays shown, and so in use, until it is disabled.
class UIGlobalCurrencyEffectSource final : public Component {
  COMPONENT(UIGlobalCurrencyEffectSource, Component);

 public:
  void StartAcquireEffect(const BounceCoinData& coinData, Vec3 startWorldPos, Vec3 endWorldPos,
                          Callback<BounceCoinData> onCompleteAcquire = {});
  void Disable() { SetActive(false); }

  void CheckContent() override;

 private:
  Task Fly(BounceCoinData coinData, Vec3 start, Vec3 end, Callback<BounceCoinData> onCompleteAcquire);

  // The trails: 2 is for rubies, 3 for gold, 4 for crystals and 0 for anything else.
  std::vector<Ref<UIEffect>> currencyEffs;
  Ref<UIEffect> finishEff;
  TaskSlot flight{this};
};

}  // namespace tambrel
