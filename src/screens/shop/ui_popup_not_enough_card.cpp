/*
 * Shows a caller's message with two ways on: both buttons close the popup first, then one sends
 * the lobby to the CARD shop and the other opens the card trade for the object that Open was
 * given.
 */
#include "screens/shop/ui_popup_not_enough_card.h"

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_card_trade.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupNotEnoughCard) { FIELDS(lblTitle, lblText, btnShop, btnPurchase); }

void UIPopupNotEnoughCard::OnStart() {
  Base::OnStart();
  btnShop->SetDelegateOnClick({this, &UIPopupNotEnoughCard::OnClickShop});
  btnPurchase->SetDelegateOnClick({this, &UIPopupNotEnoughCard::OnClickPurchase});
}

void UIPopupNotEnoughCard::Open(const std::string& text, std::shared_ptr<ObjectBaseData> objectData) {
  Base::Open();
  lblTitle->SetText(TextDataManager::GetText("POPUP_NOT_ENOUGH_CARD_TITLE"));
  lblText->SetText(text);
  objData = std::move(objectData);
  btnShop->SetBtnText(TextDataManager::GetText("POPUP_NOT_ENOUGH_CARD_SHOP"));
  btnPurchase->SetBtnText(TextDataManager::GetText("POPUP_NOT_ENOUGH_CARD_PURCHASE"));
}

void UIPopupNotEnoughCard::OnClickShop() {
  Close();
  Lobby::Instance()->GoShop("CARD");
}

void UIPopupNotEnoughCard::OnClickPurchase() {
  Close();
  // Passed without a move, so this popup keeps its own reference until the next Open replaces it.
  UIPopupCardTrade::Instance()->Open(objData);
}

}  // namespace tambrel
