#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIEffect;
class UIWidgetAlignHelper;

// One box of cards, or of equipment, on sale. The best boxes and the equipment box are paid with a ticket while the
// player holds one.
class UIShopCardProduct final : public Component {
  COMPONENT(UIShopCardProduct, Component);

 public:
  void RefreshData(const PriceData* price);

  void OnStart() override;

  Ref<Label> lblTitle;
  Ref<UICustomButton> btnInfo;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<Label> lblDesc;
  Ref<Label> lblDesc2;
  Ref<UICustomButton> btnPurchase;
  Ref<Image> sprPurchase;
  Ref<Image> sprPrice;
  Ref<Label> lblPrice;
  Ref<Label> lblFree;
  Ref<UIEffect> bgEff;
  Ref<UIEffect> iconEff;
  // The box's picture, by its id.
  Ref<Image> sprBox;

 private:
  void OnClickInfo();
  void OnClickPurchase();
  void PurchaseProduct();
  void OnCompletePurchase();

  std::optional<PriceData> priceData;
};

}  // namespace tambrel
