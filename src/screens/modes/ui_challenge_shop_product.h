/*
 * Declares the shop card, whose owner fills it through RefreshData and which then handles its own
 * purchase and info clicks.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIEffect;

// One product of the challenge shop, bought with challenge keys.
class UIChallengeShopProduct : public Component {
  COMPONENT(UIChallengeShopProduct, Component);

 public:
  void RefreshData(const PriceData& price);
  void OnClickPurchase();

  void OnStart() override;

  Ref<UICustomButton> btnPurchase;
  Ref<Image> sprProduct;
  Ref<Label> lblName;
  Ref<Label> lblPrice;
  Ref<UICustomButton> btnInfo;
  Ref<UIEffect> uiEffectBackground;
  Ref<UIEffect> uiEffectProduct;
  Ref<Label> lblTicket;

 private:
  bool IsTicket() const;
  void Purchase();
  void OnCompletePurchase();
  void OnClickInfo();

  // Empty until the first RefreshData; the click handlers return early while it is, and IsTicket
  // answers false.
  std::optional<PriceData> priceData;
};

}  // namespace tambrel
