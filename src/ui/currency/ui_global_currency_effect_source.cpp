#include "ui/currency/ui_global_currency_effect_source.h"

#include <stdexcept>
#include <utility>

#include "core/app/math_datas.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

constexpr float kFlightSeconds = 0.175f;
constexpr size_t kTrailCount = 5;

int TrailOf(std::string_view type) {
  return type == BounceCoinData::RUBY ? 2 : type == BounceCoinData::GOLD ? 3 : type == BounceCoinData::CRYSTAL ? 4 : 0;
}

}  // namespace

DEFINE_COMPONENT(UIGlobalCurrencyEffectSource) { FIELDS(currencyEffs, finishEff); }

void UIGlobalCurrencyEffectSource::CheckContent() {
  if (currencyEffs.size() != kTrailCount) throw std::invalid_argument("a coin flight needs five currencyEffs");
}

void UIGlobalCurrencyEffectSource::StartAcquireEffect(const BounceCoinData& coinData, Vec3 startWorldPos,
                                                      Vec3 endWorldPos, Callback<BounceCoinData> onCompleteAcquire) {
  SetActive(true);
  // Before a trail starts, or it would streak in from where the last flight ended.
  GetNode().SetWorldPosition(startWorldPos);
  GetNode().SetLocalScale(Vec3(1));
  for (const Ref<UIEffect>& trail : currencyEffs) {
    if (trail) trail->Init();
  }
  finishEff->Init();
  flight.Restart(Fly(coinData, startWorldPos, endWorldPos, std::move(onCompleteAcquire)));
}

Task UIGlobalCurrencyEffectSource::Fly(BounceCoinData coinData, Vec3 start, Vec3 end,
                                       Callback<BounceCoinData> onCompleteAcquire) {
  const Ref<UIEffect> trail = currencyEffs[TrailOf(coinData.type)];
  trail->StartEffect(true);
  for (const Interval span(kFlightSeconds); span.IsRunning(); co_await NextFrame()) {
    // Even across and easing upwards, so the path bends.
    const float eased = MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kFlightSeconds);
    GetNode().SetWorldPosition({Lerp(start.x, end.x, span.Rate()), Lerp(start.y, end.y, eased), 0});
    GetNode().SetLocalScale(Vec3(Lerp(coinData.acquireEffectScale, 1.0f, eased)));
  }
  GetNode().SetWorldPosition(end);
  GetNode().SetLocalScale(Vec3(1));
  co_await NextFrame();
  trail->StopEffect();
  finishEff->StartEffect(true);
  onCompleteAcquire(coinData);
}

}  // namespace tambrel
