#pragma once

#include <string>

#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class UICard;
class UICustomButton;
class UIEffect;

// One of the day's products: face down until the player turns it, then taken, bought or watched for. The equipment
// page shows its one product on this tile too.
class UIShopTodayProduct final : public Component {
  COMPONENT(UIShopTodayProduct, Component);

 public:
  // The position of the equipment page's tile among the turned-over flags.
  static constexpr int kEquipmentIndex = 100;
  static constexpr float CARD_FLIP_SEC = 0.3f;

  void RefreshData(int index, const PriceData& priceData);
  void Disable();
  // Effects are not clipped by the list, so they play only for a tile that is in view.
  bool IsNotClipping() const;

  void OnStart() override;
  void Update() override;

 private:
  bool IsAdOffer() const { return priceData.isAd; }
  bool IsTurned() const;
  void RefreshDataTodayProduct();
  void RefreshProductName();
  void RefreshCover();
  void RefreshButton();
  void RefreshBadge();

  void OnClickFlip();
  void StartFlip();
  Task FlipProcess();
  void OnClickPurchase();
  void PurchaseProduct();
  void RewardAd();
  void OnCompletePurchase();
  void OnCompletePurchaseEquipment();
  // The product just bought: a card's gauge counts up, a gift's balances show.
  void ShowPurchased();
  Task RefreshCardExpProcess();
  Task RefreshEquipmentGaugeProcess();
  void OnClickEquipmentInfo();

  Ref<Node> objSaleBadge;
  Ref<Image> sprSale;
  Ref<Label> lblSaleText;
  Ref<Label> lblSalePercent;
  Ref<Label> lblFreeText;
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<UICustomButton> btnFlip;
  Ref<Node> objFlip;
  Ref<Node> objCover;
  Ref<Image> sprCover;
  Ref<Node> objCurrency;
  Ref<Image> sprCurrency;
  Ref<Label> lblCurrency;
  Ref<UICard> uiCard;
  Ref<UICustomButton> btnPurchase;
  Ref<Image> sprPrice;
  Ref<Image> sprPurchaseBackground;
  Ref<Label> lblPrice;
  Ref<Label> lblText;
  Ref<Label> lblSoldOut;
  Ref<Label> lblNoPurchase;
  Ref<UIEffect> uiEffectFlip;
  Ref<UIEffect> uiEffectPurchase;
  Ref<Label> lblAd;
  Ref<Node> btnEffect;
  Ref<UICustomButton> btnEquipmentInfo;
  Ref<UIEffect> uiEffEquipment;
  Ref<UIEffect> gaugeEff;
  Ref<UIEffect> gaugeStartEff;

  PriceData priceData;
  // The product that the confirmation named, which OK buys even if the tile has turned to another meanwhile.
  PriceData confirmedData;
  std::string confirmedType;
  int index = 0;
  bool isCard = false;
  std::string cardID;
  int cardAcquireCount = 0;
  std::string productType;
  Ref<ScrollView> scrollView;
  bool isScrollViewFound = false;
  float startFillAmount = 0;
  Vec3 tmpVec{0, -97, 0};
  TaskSlot flip{this};
  TaskSlot gauge{this};
};

}  // namespace tambrel
