/*
 * Fills the tiles in order from the card package prices; tiles beyond the last price are hidden.
 */
#include "screens/shop/ui_shop_card.h"

#include "core/web/state/game_data.h"
#include "screens/shop/ui_shop_card_product.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopCard) { FIELDS(cardProducts); }

void UIShopCard::RefreshData() {
  const std::vector<PriceData> prices = GameData::Get().GetShopCardPackagePriceDatas();
  for (size_t i = 0; i < cardProducts.size(); ++i) {
    cardProducts[i]->SetActive(i < prices.size());
    // The tile copies the price, so this pointer may end with the list.
    if (i < prices.size()) cardProducts[i]->RefreshData(&prices[i]);
  }
}

}  // namespace tambrel
