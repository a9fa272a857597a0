/*
 * Sells the costume box or the special box, one component serving both, for gold or for rubies.
 * RefreshData chooses the box, takes its event data and fills the badges and the two offers; the
 * clicks do nothing until that data is there. A purchase checks the balance, asks the player,
 * sends the event and, when the answer has results, opens the box popup. The badges come from the
 * box's table row, while prices, rounds and sold-out marks come from the event.
 */
#include "screens/shop/ui_shop_costume_box.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/shop_records.h"
#include "records/tables/price_data.h"
#include "records/tables/shop_rows.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The buttons stand this far either side of the middle, and this low.
constexpr float kOfferX = 138;
constexpr float kOfferY = -190;
// A badge is its label and this much for its icon and margins.
constexpr float kBadgeExtra = 60;

struct BoxLook {
  const char* eventKey;
  const char* boxId;
  const char* titleKey;
  const char* confirmKey;
};

// The event key finds the offer in the game data, and the box id finds the contents in the tables.
constexpr BoxLook kCostumeBox{EventData::EVT_COSTUMEBOX, "COSTUMEBOX", "UI_SHOP_COSTUME_BOX_TITLE",
                              "UI_SHOP_COSTUME_BOX_PURCHASE_CONFIRM"};
constexpr BoxLook kSpecialBox{EventData::EVT_SPECIALBOX, "SPECIALBOX", "UI_SHOP_SPECIAL_BOX_TITLE",
                              "UI_SHOP_SPECIAL_BOX_PURCHASE_CONFIRM"};

const BoxLook& LookOf(bool isCostumeBox) { return isCostumeBox ? kCostumeBox : kSpecialBox; }

}  // namespace

DEFINE_COMPONENT(UIShopCostumeBox) {
  FIELDS(lblTitle, sprTitle, objCard, objCostume, objEquipment, lblCard, lblCostume, lblEquipment, lblDesc, bgEff,
         iconEff, btnInfo, btnGold, lblGoldIndex, lblPriceGold, btnRuby, lblRubyIndex, lblPriceRuby, objSoldOut);
  OPTIONAL_FIELDS(lblSoldOut);
}

void UIShopCostumeBox::OnStart() {
  btnInfo->SetDelegateOnClick({this, &UIShopCostumeBox::OnClickInfo});
  btnGold->SetDelegateOnClick({this, &UIShopCostumeBox::OnClickGold});
  btnRuby->SetDelegateOnClick({this, &UIShopCostumeBox::OnClickRuby});
}

void UIShopCostumeBox::RefreshData(bool costumeBox) {
  // Set before anything else, since the look, the badges and the confirm text are all chosen by
  // it.
  isCostumeBox = costumeBox;
  for (const Ref<UIEffect>& effect : {bgEff, iconEff}) {
    if (!effect) continue;
    effect->Init();
    effect->StartEffect(true);
  }

  const BoxLook& look = LookOf(isCostumeBox);
  const GameData& state = GameData::Get();
  // Without the event the tile keeps its old contents, though its effects have already started.
  if (!state.eventDataDic.Find(look.eventKey)) return;
  data = state.GetEventData<ConstumeBoxEventData>(look.eventKey);
  if (!data) return;

  RefreshBadges();
  lblTitle->SetText(TextDataManager::GetText(look.titleKey));
  // The same title image serves both boxes, so each branch sets all three colours; one left out
  // would keep the tint of the box shown before.
  if (isCostumeBox) {
    sprTitle->color = Color::FromRgb(0x944cff);
    sprTitle->gradientLeft = sprTitle->gradientRight = Color::White();
  } else {
    // The ribbon's two reds, from its left to its right.
    sprTitle->color = Color::White();
    sprTitle->gradientLeft = Color::FromRgb(0xff3784);
    sprTitle->gradientRight = Color::FromRgb(0xff2e57);
  }
  lblDesc->SetText(TextDataManager::GetText("UI_SHOP_COSTUME_BOX_DESC3"));
  RefreshOffers();
}

void UIShopCostumeBox::RefreshBadges() {
  const BoxInfoData* box = Tables().GetBoxInfoData(LookOf(isCostumeBox).boxId);
  // A box without a row leaves the badges as they were.
  if (!box) return;

  const int cards = box->GetObjectCardCount();
  const float percent = box->GetCostumeProb();
  const bool hasEquipment = box->IsEquipmentProb();
  // The first pass sets the texts and adds up the widths, as the row can be centred only when its
  // full width is known. Each text is set before its width is read.
  float width = 0;
  if (cards >= 1) {
    lblCard->SetText(Format("x{0}", cards));
    width += lblCard->Width() + kBadgeExtra;
  }
  if (percent > 0) {
    // Rounds to two decimals: 3.14159 becomes 314 and then 3.14.
    const float rounded = static_cast<float>(MathDatas::RoundToInt(percent * 100)) / 100;
    lblCostume->SetText(Format("{0} %", rounded));
    width += lblCostume->Width() + kBadgeExtra;
  }
  if (hasEquipment) {
    lblEquipment->SetText(box->GetEquipmentCountString());
    width += lblEquipment->Width() + kBadgeExtra;
  }

  // The second pass places the badges from left to right, under the same conditions as the first,
  // or the row would be off centre. With a card label 40 wide and a costume label 80 wide, the
  // badges take 100 and 140, the row is 240, and they are placed at -120 and -20.
  float x = -width / 2;
  objCard->SetActive(cards >= 1);
  if (cards >= 1) {
    objCard->SetLocalPosition(x, 0);
    x += lblCard->Width() + kBadgeExtra;
  }
  objCostume->SetActive(percent > 0);
  if (percent > 0) {
    objCostume->SetLocalPosition(x, 0);
    x += lblCostume->Width() + kBadgeExtra;
  }
  objEquipment->SetActive(hasEquipment);
  if (hasEquipment) objEquipment->SetLocalPosition(x, 0);
}

// Two offers stand either side of the middle; one that is left alone is centred.
void UIShopCostumeBox::RefreshOffers() {
  // Each offer decides where the other one stands. With both on sale, ruby is at 138 and gold at
  // -138; once gold is sold out, rubyX stays 0 and the ruby button moves to the middle.
  float rubyX = 0;
  btnGold->SetActive(!data->isGoldSoldOut);
  if (!data->isGoldSoldOut) {
    lblGoldIndex->SetText(TextDataManager::GetText("UI_SHOP_COSTUME_BOX_ROUND", data->goldIndex));
    lblPriceGold->SetText(Util::GetCommaString(data->goldPrice));
    rubyX = kOfferX;
  }
  btnRuby->GetNode().SetLocalPosition(rubyX, kOfferY);

  float goldX = 0;
  btnRuby->SetActive(!data->isRubySoldOut);
  if (!data->isRubySoldOut) {
    lblRubyIndex->SetText(TextDataManager::GetText("UI_SHOP_COSTUME_BOX_ROUND", data->rubyIndex));
    lblPriceRuby->SetText(Util::GetCommaString(data->rubyPrice));
    goldX = -kOfferX;
  }
  btnGold->GetNode().SetLocalPosition(goldX, kOfferY);

  // The mark needs both runs to be sold out; while one is left, its button is still shown.
  objSoldOut->SetActive(data->isGoldSoldOut && data->isRubySoldOut);
  if (lblSoldOut) lblSoldOut->SetText(TextDataManager::GetText("UI_SHOP_COSTUME_BOX_SOLD_OUT"));
}

void UIShopCostumeBox::OnClickInfo() {
  if (!data) return;
  if (data->eventId == EventData::EVT_COSTUMEBOX) UIPopupProbabilityInfo::Instance()->Open("COSTUMEBOX");
  if (data->eventId == EventData::EVT_SPECIALBOX) UIPopupProbabilityInfo::Instance()->Open("SPECIALBOX");
}

void UIShopCostumeBox::Purchase(const std::string& currency) {
  if (!data) return;
  // Anything but GOLD is priced and bought as rubies.
  const bool isGold = currency == "GOLD";
  const int price = isGold ? data->goldPrice : data->rubyPrice;
  // Checked before the question, so a player who cannot pay is never asked to confirm.
  if (!GameData::Get().IsEnoughPrice(PriceData::Of(currency, price), false)) return;

  const std::string text =
      TextDataManager::GetText(LookOf(isCostumeBox).confirmKey, price, UIUtil::GetCurrencyText(currency));
  // The currency is fixed by the choice of callback, as the popup's OK passes no argument.
  const Callback<> onOk = isGold ? Callback<>{this, &UIShopCostumeBox::PurchaseBuyGold}
                                 : Callback<>{this, &UIShopCostumeBox::PurchaseByRuby};
  UISystemPopup::Instance()->Open(text, {}, onOk, "SFX_COMMON_BUY");
}

void UIShopCostumeBox::SendPurchase(bool isGold) {
  if (!data) return;
  // The packet is made when the player confirms, from the event data held at that moment.
  WebServer::Instance()->SendEvent(data->CreateSendEventPacket(isGold), {this, &UIShopCostumeBox::OnCompleteSendEvent},
                                   true);
}

void UIShopCostumeBox::OnCompleteSendEvent() {
  // Comes before the check for results, so a refused purchase also brings the menus up to date.
  Lobby::Instance()->RefreshMenuDatas();
  // The server answers a refused purchase with the offer as it stands and no results. Without this the box popup would
  // open on an empty box, or count the balances that the answer brought as if the box had paid them: a refusal shown as
  // a purchase.
  if (GameData::Get().openBoxResultDatas.empty()) return;
  // Both boxes open as the Shop type, with no price given for buying again.
  UIPopupOpenBox::Instance()->Open(BoxType::Shop, GameData::Get().openBoxResultDatas, nullptr);
}

}  // namespace tambrel
