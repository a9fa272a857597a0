/*
 * Shows the current key count and gives each product view the price at the same position in the
 * price list. Opening fills everything, while RefreshAfterPurchase rewrites only the key count.
 */
#include "screens/shop/ui_popup_challenge_shop.h"

#include "core/web/state/game_data.h"
#include "engine/widgets/label.h"
#include "screens/modes/ui_challenge_shop_product.h"
#include "ui/widgets/captions.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupChallengeShop) { FIELDS(lblTitle, lblDesc, lblKey, uiProducts); }

void UIPopupChallengeShop::Open() {
  Base::Open();
  RefreshTextDatas();
  RefreshAfterPurchase();
  const std::vector<PriceData> prices = GameData::Get().GetChallengeShopPriceDatas();
  // Views and prices are paired by index: with four views and three prices the fourth view is
  // hidden, and prices beyond the last view are not shown.
  for (size_t index = 0; index < uiProducts.size(); ++index) {
    // A view without a price of its own shows nothing rather than another's.
    const bool hasPrice = index < prices.size();
    uiProducts[index]->SetActive(hasPrice);
    if (hasPrice) uiProducts[index]->RefreshData(prices[index]);
  }
}

void UIPopupChallengeShop::RefreshTextDatas() {
  SetCaptions({{lblTitle, "POPUP_CHALLENGE_SHOP_TITLE"}, {lblDesc, "POPUP_CHALLENGE_SHOP_DESC"}});
}

void UIPopupChallengeShop::RefreshAfterPurchase() { lblKey->SetText(std::to_string(GameData::Get().challengekey)); }

}  // namespace tambrel
