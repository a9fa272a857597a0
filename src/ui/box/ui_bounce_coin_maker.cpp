#include "ui/box/ui_bounce_coin_maker.h"

#include <algorithm>
#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/grow_pool.h"
#include "ui/interval.h"

namespace tambrel {

namespace {

// How each currency announces itself.
struct CurrencyStyle {
  std::string_view type;
  std::string_view nameColor;
  std::string_view sound;
};

constexpr CurrencyStyle kStyles[] = {
    {BounceCoinData::GOLD, "fff59c", "SFX_BOX_COIN"},
    {BounceCoinData::RUBY, "ff9ccd", "SFX_BOX_RUBY"},
    {BounceCoinData::CRYSTAL, "9cffcb", "SFX_BOX_RUBY"},
};

const CurrencyStyle* StyleOf(std::string_view type) {
  const auto style = std::ranges::find(kStyles, type, &CurrencyStyle::type);
  return style == std::end(kStyles) ? nullptr : style;
}

void PlaySound(std::string_view name) { SystemPopupManager::Instance()->audioManager->PlaySound(name); }

constexpr float kCountingDelaySec = 1;

constexpr Vec2 kAmountStart{70, 150};
constexpr float kAmountRise = 170;
constexpr float kAmountGap = 5;
constexpr float kAmountFadeInSec = 0.2f;
constexpr float kAmountHoldSec = 0.2f;
constexpr float kAmountRiseSec = 0.35f;

}  // namespace

DEFINE_COMPONENT(UIBounceCoinMaker) { FIELDS(bounceCoinSrc, objAcquireValue, lblValue, lblType); }

void UIBounceCoinMaker::Init(KickCoinData burst, const BounceCurrencyOptions& options, bool inGame) {
  SetActive(true);
  kickCoinData = std::move(burst);
  option = options;
  isInGame = inGame;
  isPlayedAcquireSound = false;
  preparing.Restart(InitBounceCoinsProcess());
  ShowAcquireAmount();
}

void UIBounceCoinMaker::Disable() {
  DisableAllBounceCoins();
  SetActive(false);
}

void UIBounceCoinMaker::DisableAllBounceCoins() {
  bounceCoinSrc->Disable();
  for (const Ref<UIBounceCoin>& coin : bounceCoins) coin->Disable();
}

Task UIBounceCoinMaker::InitBounceCoinsProcess() {
  bounceCoinSrc->Disable();
  GrowPool(bounceCoins, bounceCoinSrc, kickCoinData.totalCoinCount, "UIBounceCoin");
  co_await NextFrame();

  for (int i = 0; i < std::ssize(bounceCoins); ++i) {
    if (i < kickCoinData.totalCoinCount) {
      bounceCoins[i]->Init({kickCoinData.type, SizeOfCoin(i)}, isInGame, {this, &UIBounceCoinMaker::PlayAcquireSound});
    } else {
      bounceCoins[i]->Disable();
    }
  }
  StartBounce();
  PlayBounceCoinSound();
}

BounceCoinData::CoinType UIBounceCoinMaker::SizeOfCoin(int index) const {
  if (index < kickCoinData.smallCoinCount) return BounceCoinData::COIN_TYPE_SMALL;
  if (index < kickCoinData.smallCoinCount + kickCoinData.midiumCoinCount) return BounceCoinData::COIN_TYPE_MEDIUM;
  return BounceCoinData::COIN_TYPE_LARGE;
}

void UIBounceCoinMaker::StartBounce() {
  bouncing.Restart(BounceProcess());
  CallAfter(kCountingDelaySec, {this, &UIBounceCoinMaker::StartAcquireCurrency});
}

Task UIBounceCoinMaker::BounceProcess() {
  for (const Ref<UIBounceCoin>& coin : bounceCoins) coin->SetRandomMovingDatas(option);
  for (;; co_await NextFrame()) {
    for (const Ref<UIBounceCoin>& coin : bounceCoins) {
      if (coin->IsActiveSelf()) coin->Refresh();
    }
  }
}

void UIBounceCoinMaker::StartAcquireCurrency() {
  UIGlobalCurrency::Instance()->AcquireCurrency(kickCoinData.type, kickCoinData.amount);
}

void UIBounceCoinMaker::PlayBounceCoinSound() {
  if (const CurrencyStyle* style = StyleOf(kickCoinData.type)) PlaySound(style->sound);
}

void UIBounceCoinMaker::PlayAcquireSound() {
  if (!std::exchange(isPlayedAcquireSound, true)) PlaySound("SFX_EFFECT_RESULT_GOLD");
}

void UIBounceCoinMaker::ShowAcquireAmount() {
  lblValue->SetText(Format("+{0}", Util::GetCommaString(kickCoinData.amount)));
  lblType->SetText(TextDataManager::GetText(Format("TEXT_CURRENCY_{0}", kickCoinData.type)));
  if (const CurrencyStyle* style = StyleOf(kickCoinData.type)) lblType->color = Util::HexToColor(style->nameColor);
  lblType->GetNode().SetLocalPosition(lblValue->GetNode().LocalPosition() + Vec3(lblValue->Width() + kAmountGap, 0, 0));
  showingAmount.Restart(ShowAcquireAmountProcess());
}

Task UIBounceCoinMaker::ShowAcquireAmountProcess() {
  objAcquireValue->SetLocalPosition(kAmountStart.x, kAmountStart.y);
  objAcquireValue->SetActive(true);
  for (const Interval span(kAmountFadeInSec); span.IsRunning(); co_await NextFrame()) {
    SetAmountAlpha(MathDatas::easeIn(span.Elapsed(), 0, 1, 1, kAmountFadeInSec));
  }
  SetAmountAlpha(1);
  co_await Seconds(kAmountHoldSec);

  for (const Interval span(kAmountRiseSec); span.IsRunning(); co_await NextFrame()) {
    const float rate = MathDatas::easeIn(span.Elapsed(), 0, 1, 1, kAmountRiseSec);
    objAcquireValue->SetLocalY(kAmountStart.y + kAmountRise * rate);
    SetAmountAlpha(1 - rate);
  }
  objAcquireValue->SetActive(false);
}

void UIBounceCoinMaker::SetAmountAlpha(float alpha) {
  lblValue->SetAlpha(alpha);
  lblType->SetAlpha(alpha);
}

}  // namespace tambrel
