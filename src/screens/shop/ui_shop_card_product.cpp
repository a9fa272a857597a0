/*
 * Shows one box for sale and takes it from the tap to the opened result. RefreshData keeps a copy
 * of the price, and the info, purchase and completion steps all work from that copy. A price in
 * the box's own ticket shows the ticket balance instead of a price, and is bought without a
 * question while a ticket is left. When the server has answered, the lobby is refreshed and the
 * results go to the box popup or the card popup.
 */
#include "screens/shop/ui_shop_card_product.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/shop/shop_product.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The boxes that a ticket pays for, the ticket's balance, and how each box is opened.
struct TicketBox {
  std::string_view id;
  std::string_view ticket;
  // Names the member and not a value, so the balance is read from the game data afresh at each
  // use.
  int SignedInData::* balance;
  BoxType box;
};

constexpr TicketBox kTicketBoxes[] = {
    {"RUBYBOX", "BESTBOXTICKET", &SignedInData::bestboxticket, BoxType::Shop},
    {"RUBYBOX3000", "HIGHESTBOXTICKET", &SignedInData::highestboxTicket, BoxType::Shop2},
    {"EQUIPMENT5", "EQUIPMENTTICKET", &SignedInData::equipmentboxticket, BoxType::Equipment},
};

const TicketBox* TicketBoxOf(std::string_view id) {
  // Ids must be unique here, since the search stops at the first match.
  const auto box = std::ranges::find(kTicketBoxes, id, &TicketBox::id);
  return box == std::end(kTicketBoxes) ? nullptr : box;
}

// Paid with its ticket at this price.
const TicketBox* TicketPaid(const PriceData& price) {
  // Both the id and the price type must match: RUBYBOX priced in BESTBOXTICKET gives its row,
  // while RUBYBOX at any other price type gives null and is sold as an ordinary purchase.
  const TicketBox* box = TicketBoxOf(price.id);
  return box && box->ticket == price.priceType ? box : nullptr;
}

struct BoxPicture {
  std::string_view id;
  std::string_view sprite;
};

constexpr BoxPicture kPictures[] = {
    {"CARDPACK", "Icon_Shop_Cardpack_01"},
    {"RUBYBOX", "Icon_Shop_Box_01"},
    {"RUBYBOX3000", "Icon_Shop_Box_03"},
    {"EQUIPMENT5", "Icon_Shop_Equipment_Box_01"},
};

std::string TitleOf(std::string_view id) { return GetText(Format("UI_SHOP_CARD_PRODUCT_TITLE_{0}", id)); }

}  // namespace

DEFINE_COMPONENT(UIShopCardProduct) {
  FIELDS(lblTitle, btnInfo, lblDesc, btnPurchase, sprPrice, lblPrice, lblFree);
  OPTIONAL_FIELDS(uiAlign, lblDesc2, sprPurchase, bgEff, iconEff, sprBox);
}

void UIShopCardProduct::OnStart() {
  btnInfo->SetDelegateOnClick({this, &UIShopCardProduct::OnClickInfo});
  btnPurchase->SetDelegateOnClick({this, &UIShopCardProduct::OnClickPurchase});
}

void UIShopCardProduct::RefreshData(const PriceData* price) {
  // A null price keeps the tile's texts and its stored price, and only starts the effects again.
  if (price) {
    priceData = *price;
    lblTitle->SetText(TitleOf(price->id));
    lblDesc->SetText(GetText(Format("UI_SHOP_CARD_PRODUCT_DESC_{0}", price->id)));
    if (lblDesc2) lblDesc2->SetText(GetText(Format("UI_SHOP_CARD_PRODUCT_DESC2_{0}", price->id)));
    if (uiAlign) uiAlign->Reposition();
    if (const TicketBox* box = TicketPaid(*price)) {
      sprPrice->SetActive(false);
      lblPrice->SetActive(false);
      lblFree->SetActive(true);
      lblFree->SetText(GetText("UI_SHOP_FREE_PURCHASE", GameData::Get().*box->balance));
    } else {
      sprPrice->SetActive(true);
      lblPrice->SetActive(true);
      sprPrice->SetSprite(ShopProduct::PriceIcon(*price));
      lblPrice->SetText(ShopProduct::PriceText(*price));
      lblFree->SetActive(false);
    }
    const auto picture = std::ranges::find(kPictures, std::string_view(price->id), &BoxPicture::id);
    // A box that is not in the table keeps the picture it already has.
    if (sprBox && picture != std::end(kPictures)) sprBox->SetSprite(picture->sprite);
  }
  ShopProduct::StartEffects({iconEff, bgEff});
}

void UIShopCardProduct::OnClickInfo() {
  if (priceData) UIPopupProbabilityInfo::Instance()->Open(priceData->id);
}

void UIShopCardProduct::OnClickPurchase() {
  if (!priceData) return;
  const TicketBox* box = TicketPaid(*priceData);
  // One ticket is enough to buy at once. With none left, the ticket price goes on to the ordinary
  // check below, as any other price does.
  if (box && GameData::Get().*box->balance >= 1) return PurchaseProduct();
  if (!GameData::Get().IsEnoughPrice(*priceData, false)) return;
  const std::string question = GetText("UI_SHOP_CARD_PURCHASE_CONFIRM", priceData->priceValue,
                                       UIUtil::GetCurrencyText(priceData->priceType), TitleOf(priceData->id));
  UISystemPopup::Instance()->Open(question, Callback<>(), {this, &UIShopCardProduct::PurchaseProduct},
                                  "SFX_COMMON_BUY");
}

void UIShopCardProduct::PurchaseProduct() {
  if (!priceData) return;
  // The equipment box is opened by its id alone; the others also send their price data. Both
  // requests end in the same completion.
  if (priceData->id == "EQUIPMENT5") {
    WebServer::Instance()->SendOpenBox(priceData->id, {this, &UIShopCardProduct::OnCompletePurchase});
  } else {
    WebServer::Instance()->SendPurchaseProduct("SHOP_PRODUCT", priceData->id, priceData->priceData,
                                               {this, &UIShopCardProduct::OnCompletePurchase});
  }
}

void UIShopCardProduct::OnCompletePurchase() {
  // The refresh fills the tile with the prices that the shop asks now, which buying again pays: once the last ticket
  // is spent, the box's price in rubies. The box that was bought is the one from before.
  const std::optional<PriceData> bought = priceData;
  ShopProduct::RefreshLobby();
  const auto& results = GameData::Get().openBoxResultDatas;
  const PriceData* again = bought && priceData && priceData->id == bought->id ? &*priceData : nullptr;
  // Looked up by id alone, not by how it was paid, so a listed box bought at an ordinary price
  // still opens in the box popup. Ids outside the table, such as CARDPACK, go to the card popup.
  if (const TicketBox* box = bought ? TicketBoxOf(bought->id) : nullptr) {
    UIPopupOpenBox::Instance()->Open(box->box, results, again);
  } else {
    UIGlobalOpenCard::Instance()->Open(results, again, false, {});
  }
}

}  // namespace tambrel
