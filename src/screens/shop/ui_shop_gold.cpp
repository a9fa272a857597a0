/*
 * Sells amounts of gold for another currency, one price to a tile. UIShopGold hands out the prices
 * by position, and each tile keeps its own copy because a purchase runs through several callbacks:
 * the click, the confirmation, the request and its completion. The currency check comes before the
 * question, so a purchase that fails it is never asked about.
 */
#include "screens/shop/ui_shop_gold.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/shop/shop_product.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

using TextDataManager::GetText;

DEFINE_COMPONENT(UIShopGoldProduct) {
  FIELDS(lblGoldValue, objBadge, sprBadge, lblBadge, lblBonus, btnPurchase, sprPrice, lblPrice);
  OPTIONAL_FIELDS(bgEff, goldEff);
}

void UIShopGoldProduct::OnStart() { btnPurchase->SetDelegateOnClick({this, &UIShopGoldProduct::OnClickPurchase}); }

void UIShopGoldProduct::RefreshData(const PriceData* price) {
  // The server lists at least as many products as the page has tiles; one it left out is not offered.
  if (!price) {
    // Dropping the price as well as hiding the tile makes a confirmation that is still open do
    // nothing, since PurchaseProduct tests for it.
    priceData.reset();
    return Disable();
  }
  SetActive(true);
  // Copied, because the pointer leads into a list that lives only as long as
  // UIShopGold::RefreshData runs.
  priceData = *price;
  goldValue = ShopProduct::AmountOf(price->product);
  lblGoldValue->SetText(ShopProduct::AmountText(goldValue));
  // The badge and the bonus line go together. Both are reset without a text, as the tile may have
  // shown another price before.
  if (price->text.empty()) {
    objBadge->SetActive(false);
    lblBonus->SetText("");
  } else {
    objBadge->SetActive(true);
    lblBadge->SetText(price->text);
    lblBonus->SetText(GetText(Format("UI_SHOP_GOLD_BONUS_{0}", price->id)));
  }
  sprPrice->SetSprite(ShopProduct::PriceIcon(*price));
  lblPrice->SetText(ShopProduct::PriceText(*price));
  ShopProduct::StartEffects({bgEff, goldEff});
}

void UIShopGoldProduct::OnClickPurchase() {
  if (!priceData || !GameData::Get().IsEnoughPrice(*priceData, false)) return;
  const std::string question = GetText("UI_SHOP_GOLD_PURCHASE_CONFIRM", priceData->priceValue,
                                       UIUtil::GetCurrencyText(priceData->priceType), goldValue);
  UISystemPopup::Instance()->Open(question, Callback<>(), {this, &UIShopGoldProduct::PurchaseProduct},
                                  "SFX_COMMON_BUY");
}

void UIShopGoldProduct::PurchaseProduct() {
  if (!priceData) return;
  WebServer::Instance()->SendPurchaseProduct("GOLD", priceData->id, priceData->priceData,
                                             {this, &UIShopGoldProduct::OnCompletePurchase});
}

void UIShopGoldProduct::OnCompletePurchase() {
  ShopProduct::RefreshLobby();
  if (GameData::Get().isChangedCurrency) UIGlobalCurrency::Instance()->Open();
}

DEFINE_COMPONENT(UIShopGold) { FIELDS(uiProducts); }

void UIShopGold::RefreshData() {
  const std::vector<PriceData> prices = GameData::Get().GetGoldPriceDatas();
  // With 4 prices and 6 tiles, the last 2 tiles get null and hide; prices beyond the last tile are
  // not shown.
  for (size_t i = 0; i < uiProducts.size(); ++i) uiProducts[i]->RefreshData(i < prices.size() ? &prices[i] : nullptr);
}

}  // namespace tambrel
