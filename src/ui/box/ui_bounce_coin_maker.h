#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/box/kick_coin_data.h"
#include "ui/box/ui_bounce_coin.h"

namespace tambrel {

class Label;

// One burst of coins out of a kicked box, with its amount rising above it. The currency bar waits for the coins, and
// counts the amount in.
class UIBounceCoinMaker final : public Component {
  COMPONENT(UIBounceCoinMaker, Component);

 public:
  // Starts the burst, in place of any earlier one.
  void Init(KickCoinData burst, const BounceCurrencyOptions& options, bool inGame);
  void Disable();
  void DisableAllBounceCoins();

 private:
  Task InitBounceCoinsProcess();
  BounceCoinData::CoinType SizeOfCoin(int index) const;
  void StartBounce();
  Task BounceProcess();
  void StartAcquireCurrency();

  void PlayBounceCoinSound();
  void PlayAcquireSound();

  void ShowAcquireAmount();
  Task ShowAcquireAmountProcess();
  void SetAmountAlpha(float alpha);

  Ref<UIBounceCoin> bounceCoinSrc;
  Ref<Node> objAcquireValue;
  Ref<Label> lblValue;
  Ref<Label> lblType;

  std::vector<Ref<UIBounceCoin>> bounceCoins;
  KickCoinData kickCoinData;
  BounceCurrencyOptions option;
  bool isInGame = false;
  bool isPlayedAcquireSound = false;
  TaskSlot preparing{this};
  TaskSlot bouncing{this};
  TaskSlot showingAmount{this};
};

}  // namespace tambrel
