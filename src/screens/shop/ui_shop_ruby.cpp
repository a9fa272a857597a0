/*
 * Fills the ruby page's tiles from the price list and shows the paid and free balance on request.
 * UIShopRuby hands each tile its price, or null to hide it. The info buttons first ask the server,
 * and the popup opens from the callback.
 */
#include "screens/shop/ui_shop_ruby.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/shop/shop_product.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The mark of the first purchase's doubled rubies.
constexpr std::string_view kFirstPurchaseMark = "100%";

}  // namespace

DEFINE_COMPONENT(UIShopRubyProduct) {
  FIELDS(lblRubyValue, objBadge, sprBadge, lblBadge, lblBadge2, lblBonus);
  OPTIONAL_FIELDS(bgEff, rubyEff);
}

// The price is copied, since the pointer leads into a vector that lives only as long as
// UIShopRuby::RefreshData runs.
void UIShopRubyProduct::RefreshData(const PriceData* price) {
  if (!price) {
    priceData.reset();
    return Disable();
  }
  SetActive(true);
  priceData = *price;
  lblRubyValue->SetText(ShopProduct::AmountText(ShopProduct::AmountOf(price->product)));
  if (price->text.empty()) {
    objBadge->SetActive(false);
    lblBonus->SetText("");
  } else {
    objBadge->SetActive(true);
    // The two badge labels exclude each other: a text with the mark goes to the second, any other
    // to the first, and the unused one is blanked because tiles are refilled.
    const bool isFirstPurchase = Contains(price->text, kFirstPurchaseMark);
    lblBadge->SetText(isFirstPurchase ? "" : price->text);
    lblBadge2->SetText(isFirstPurchase ? price->text : "");
    sprBadge->SetSprite(isFirstPurchase ? "Icon_Badge_FirstPurchase" : "Icon_Badge_Bonus");
    lblBonus->SetText(GetText(Format("UI_SHOP_RUBY_BONUS_{0}", price->id)));
  }
  ShopProduct::StartEffects({rubyEff, bgEff});
}

DEFINE_COMPONENT(UIShopRuby) { FIELDS(uiProducts, lblDesc, btnRubyInfo, lblRubyInfo, btnRubyInfo2, lblRubyInfo2); }

void UIShopRuby::OnStart() {
  btnRubyInfo->SetDelegateOnClick({this, &UIShopRuby::OnClickRubyInfo});
  btnRubyInfo2->SetDelegateOnClick({this, &UIShopRuby::OnClickRubyInfo});
}

void UIShopRuby::RefreshData() {
  lblRubyInfo->SetText(GetText("UI_SHOP_RUBY_INFO"));
  lblRubyInfo2->SetText(GetText("UI_SHOP_RUBY_INFO"));
  const GameData& data = GameData::Get();
  const std::vector<PriceData> prices = data.GetRubyPriceDatas();
  // With four prices and six tiles, the last two get null and hide. Prices beyond the last tile
  // are not shown.
  for (size_t i = 0; i < uiProducts.size(); ++i) uiProducts[i]->RefreshData(i < prices.size() ? &prices[i] : nullptr);

  const bool isRubyEvent = data.IsRubyEvent();
  lblDesc->SetText(isRubyEvent ? GetText("UI_SHOP_RUBY_DESC") : "");
  // The two info buttons never show together: the first needs a ruby event and Japanese, the
  // second needs no event. Both lead to the same request.
  btnRubyInfo->SetActive(isRubyEvent && TextDataManager::IsJapanese());
  btnRubyInfo2->SetActive(!isRubyEvent);
}

void UIShopRuby::OnClickRubyInfo() { WebServer::Instance()->SendRequestRubyData({this, &UIShopRuby::OnRubyData}); }

// Balances are read here rather than at the click, so the popup uses what GameData holds after the
// answer.
void UIShopRuby::OnRubyData() {
  const GameData& data = GameData::Get();
  UISystemPopup::Instance()->Open(GetText("UI_SHOP_RUBY_INFO_POPUP", data.paidRuby, data.freeRuby));
}

}  // namespace tambrel
