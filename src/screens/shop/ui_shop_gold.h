#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIEffect;

// One product of the gold page: an amount of gold, bought with another currency.
class UIShopGoldProduct final : public Component {
  COMPONENT(UIShopGoldProduct, Component);

 public:
  // Without a price the tile is hidden.
  void RefreshData(const PriceData* price);
  void Disable() { SetActive(false); }

  void OnStart() override;

  Ref<Label> lblGoldValue;
  Ref<Node> objBadge;
  Ref<Image> sprBadge;
  Ref<Label> lblBadge;
  Ref<Label> lblBonus;
  Ref<UICustomButton> btnPurchase;
  Ref<Image> sprPrice;
  Ref<Label> lblPrice;
  Ref<UIEffect> bgEff;
  Ref<UIEffect> goldEff;

 private:
  void OnClickPurchase();
  void PurchaseProduct();
  void OnCompletePurchase();

  std::optional<PriceData> priceData;
  int goldValue = 0;
};

// The shop's page of gold, bought with rubies.
class UIShopGold : public Component {
  COMPONENT(UIShopGold, Component);

 public:
  void RefreshData();

  std::vector<Ref<UIShopGoldProduct>> uiProducts;
};

}  // namespace tambrel
