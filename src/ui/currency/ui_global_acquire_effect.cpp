#include "ui/currency/ui_global_acquire_effect.h"

#include <algorithm>

#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "ui/currency/ui_global_acquire_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/grow_pool.h"
#include "ui/interval.h"

namespace tambrel {

namespace {

// Drawn anew for each axis.
Vec2 RandomPair(float least, float most) { return {Random::Range(least, most), Random::Range(least, most)}; }

// Each axis has an overshoot of its own, which bends the way.
Vec2 Eased(MathDatas::EASING easing, float sec, Vec2 from, Vec2 to, Vec2 easeValue, float totalSec) {
  return {MathDatas::Ease(easing, sec, from.x, to.x - from.x, easeValue.x, totalSec),
          MathDatas::Ease(easing, sec, from.y, to.y - from.y, easeValue.y, totalSec)};
}

}  // namespace

DEFINE_COMPONENT(UIGlobalAcquireEffect) { FIELDS(uiEffExp, uiEffGold, uiEffRuby, uiEffCrystal, uiEffectFinish); }

void UIGlobalAcquireEffect::Init() {
  for (const Ref<UIEffect>& effect : {uiEffExp, uiEffGold, uiEffRuby, uiEffCrystal, uiEffectFinish}) effect->Init();
  flight.Stop();
}

void UIGlobalAcquireEffect::StopAllCurrencyEffect() {
  for (const Ref<UIEffect>& effect : {uiEffExp, uiEffGold, uiEffRuby, uiEffCrystal}) effect->StopEffect();
}

Ref<UIEffect> UIGlobalAcquireEffect::LookOf(std::string_view type) const {
  if (type == "EXP") return uiEffExp;
  if (type == "RUBY") return uiEffRuby;
  return type == "CRYSTAL" ? uiEffCrystal : uiEffGold;
}

void UIGlobalAcquireEffect::StartEffect(std::string_view type, Vec2 startPos, Vec2 acquirePos,
                                        Callback<> onCompleteAcquire) {
  Init();
  // Placed before it is shown, so that it leaves no trail from where it was.
  MoveTo(startPos);
  LookOf(type)->StartEffect(true);
  flight.Restart(FlightProcess(startPos, acquirePos, std::move(onCompleteAcquire)));
}

Task UIGlobalAcquireEffect::FlightProcess(Vec2 startPos, Vec2 acquirePos, Callback<> onCompleteAcquire) {
  co_await SpreadProcess(startPos);
  co_await NextFrame();
  co_await AquireProcess(acquirePos);
  co_await NextFrame();
  StopAllCurrencyEffect();
  uiEffectFinish->StartEffect(true);
  onCompleteAcquire();
}

Task UIGlobalAcquireEffect::SpreadProcess(Vec2 startPos) {
  const Ref<UIGlobalAcquireCurrency> tuning = UIGlobalAcquireCurrency::Instance();
  const Vec2 spreadPos = startPos + RandomPair(-tuning->spreadPositionVariation, tuning->spreadPositionVariation);
  const Vec2 easeValue = RandomPair(1, tuning->spreadPositionEaseValue);
  const float scaleEaseValue = Random::Range(1.0f, tuning->spreadScaleEaseValue);
  const float sec = tuning->spreadSec * Random::Range(1.0f, tuning->spreadSecRandomValue + 1);

  for (const Interval span(sec); span.IsRunning(); co_await NextFrame()) {
    MoveTo(Eased(MathDatas::EASING::OUTBACK, span.Elapsed(), startPos, spreadPos, easeValue, sec));
    GetNode().SetLocalScale(Vec3(MathDatas::easeOutBack(span.Elapsed(), 0, 1, scaleEaseValue, sec)));
  }
  MoveTo(spreadPos);
  GetNode().SetLocalScale(Vec3(1));
}

Task UIGlobalAcquireEffect::AquireProcess(Vec2 acquirePos) {
  const Ref<UIGlobalAcquireCurrency> tuning = UIGlobalAcquireCurrency::Instance();
  const Vec2 startPos(GetNode().WorldPosition());
  // An icon with far to go draws back by a smaller share of the way.
  const Vec2 easeValue = RandomPair(1, tuning->aquireEaseValue) / std::max(glm::distance(startPos, acquirePos), 1.0f);
  const float sec = tuning->aquireSec;

  for (const Interval span(sec); span.IsRunning(); co_await NextFrame()) {
    MoveTo(Eased(MathDatas::EASING::INBACK, span.Elapsed(), startPos, acquirePos, easeValue, sec));
  }
  MoveTo(acquirePos);
}

DEFINE_COMPONENT(UIGlobalAcquireEffectController) { FIELDS(startEff, effectSources); }

void UIGlobalAcquireEffectController::StartAcquireEffect(const Camera& camera, const AcquireEffectData& data) {
  startEff->Init();
  burst.Restart(AcquireEffectProcess(data.type, data.GetEffectCount(),
                                     Vec2(camera.ViewportToWorld(data.startViewPortVec)),
                                     Vec2(camera.ViewportToWorld(data.endViewPortVec))));
}

void UIGlobalAcquireEffectController::StopEffect() {
  startEff->StopEffect();
  for (const auto& icon : effectSources) icon->Init();
}

Task UIGlobalAcquireEffectController::AcquireEffectProcess(std::string effectType, int effectCount, Vec2 startPos,
                                                           Vec2 endPos) {
  GrowPool(effectSources, effectSources.front(), effectCount, "UIGlobalAcquireEffect");
  co_await NextFrame();

  startEff->GetNode().SetWorldPosition(Vec3(startPos, 0));
  startEff->StartEffect(true);
  for (int i = 0; i < std::ssize(effectSources); ++i) {
    effectSources[i]->SetActive(i < effectCount);
    if (i < effectCount) effectSources[i]->StartEffect(effectType, startPos, endPos);
  }
}

}  // namespace tambrel
