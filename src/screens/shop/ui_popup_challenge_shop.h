#pragma once

#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
class UIChallengeShopProduct;

// Where challenge keys are spent: the player's keys, and a view for each product.
class UIPopupChallengeShop final : public UIPopupBase {
  COMPONENT(UIPopupChallengeShop, UIPopupBase);

 public:
  static Ref<UIPopupChallengeShop> Instance() { return WindowInstance<UIPopupChallengeShop>(); }

  void Open();
  void RefreshTextDatas();
  // The products refresh themselves; the key count is the popup's.
  void RefreshAfterPurchase();

 private:
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Label> lblKey;
  std::vector<Ref<UIChallengeShopProduct>> uiProducts;
};

}  // namespace tambrel
