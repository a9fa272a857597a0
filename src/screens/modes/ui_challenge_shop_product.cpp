/*
 * Shows one product of the challenge shop and takes its purchase from click to result. RefreshData
 * stores the price row that the later steps read, so clicks do nothing before it. A purchase click
 * checks the key balance, asks for confirmation, sends the request and, once it completes,
 * refreshes the lobby and the shop before it shows what was gained. The info click leads to the
 * box's odds or to a short tooltip.
 */
#include "screens/modes/ui_challenge_shop_product.h"

#include <string>
#include <string_view>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_challenge_shop.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_popup_tooltip.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr char kProductType[] = "CHALLENGEKEY_PRODUCT";
constexpr char kBoxSlot[] = "SLOT5";
constexpr char kBoxId[] = "CHALLENGEBOX100";
constexpr Vec3 kTooltipOffset{215, 55, 0};
constexpr float kTooltipSeconds = 5;

// The card's name may break where a line should; inside a sentence it runs on.
std::string NameOf(const PriceData& price, bool isInSentence = false) {
  std::string name = TextDataManager::GetText("UI_CHALLENGE_SHOP_PRODUCT_NAME_" + price.id);
  // The text's line breaks are removed without a space in their place, so a name broken between
  // two words needs its own space in the text table.
  if (isInSentence) std::erase(name, '\n');
  return name;
}

}  // namespace

DEFINE_COMPONENT(UIChallengeShopProduct) {
  FIELDS(btnPurchase, sprProduct, lblName, lblPrice, btnInfo);
  OPTIONAL_FIELDS(uiEffectBackground, uiEffectProduct, lblTicket);
}

void UIChallengeShopProduct::OnStart() {
  btnPurchase->SetDelegateOnClick({this, &UIChallengeShopProduct::OnClickPurchase});
  btnInfo->SetDelegateOnClick({this, &UIChallengeShopProduct::OnClickInfo});
}

bool UIChallengeShopProduct::IsTicket() const {
  // The product text is searched for the word anywhere in it, which settles both the
  // confirmation's wording and the popup shown after the purchase.
  return priceData && priceData->product.find("SPECIALTICKET") != std::string::npos;
}

void UIChallengeShopProduct::RefreshData(const PriceData& price) {
  priceData = price;
  lblName->SetText(NameOf(price));
  lblPrice->SetText(Util::GetCommaString(price.priceValue));
  if (lblTicket) {
    // Hidden first, because a card can be refreshed with another product that has no amount.
    lblTicket->SetActive(false);
    if (!price.product.empty()) {
      const std::vector<std::string> pieces = Split(price.product, ':');
      // The second piece is the amount: "KIND:3" gives "x3", while a product without a colon
      // leaves the label hidden.
      if (pieces.size() >= 2) {
        lblTicket->SetActive(true);
        lblTicket->SetText("x" + pieces[1]);
      }
    }
  }
  for (const Ref<UIEffect>& effect : {uiEffectBackground, uiEffectProduct}) {
    // Both effects are optional fields, so a card may lack either one.
    if (!effect) continue;
    effect->Init();
    effect->StartEffect(true);
  }
}

void UIChallengeShopProduct::OnClickPurchase() {
  if (!priceData) return;
  // A balance equal to the price is enough. With 50 keys a product at 50 goes on to the
  // confirmation, and one at 51 stops here.
  if (GameData::Get().challengekey < priceData->priceValue) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("TEXT_NOT_ENOUGH_CHALLENGE_KEY"));
    return;
  }
  const char* key =
      IsTicket() ? "UI_CHALLENGE_SHOP_TICKET_PURCHASE_CONFIRM" : "UI_CHALLENGE_SHOP_PRODUCT_PURCHASE_CONFIRM";
  // Nothing is sent until the player confirms; Purchase is handed over as the popup's confirm
  // callback.
  UISystemPopup::Instance()->Open(
      TextDataManager::GetText(key, Util::GetCommaString(priceData->priceValue), NameOf(*priceData, true)), {},
      {this, &UIChallengeShopProduct::Purchase}, "SFX_COMMON_BUY");
}

void UIChallengeShopProduct::Purchase() {
  if (!priceData) return;
  WebServer::Instance()->SendPurchaseProduct(kProductType, priceData->id, priceData->priceData,
                                             {this, &UIChallengeShopProduct::OnCompletePurchase});
}

void UIChallengeShopProduct::OnCompletePurchase() {
  Lobby::Instance()->RefreshMenuDatas();
  UIPopupChallengeShop::Instance()->RefreshAfterPurchase();
  GameData& data = GameData::Get();
  // A ticket shows up as a changed currency, other products as box results. When neither is
  // present, no result popup opens.
  if (IsTicket() && data.isChangedCurrency) {
    UIGlobalCurrency::Instance()->Open();
  } else if (!data.openBoxResultDatas.empty()) {
    UIPopupOpenBox::Instance()->Open(BoxType::Challenge, data.openBoxResultDatas, nullptr);
  }
}

void UIChallengeShopProduct::OnClickInfo() {
  if (!priceData) return;
  // This one slot opens the probability popup for its box instead of a tooltip.
  if (priceData->id == kBoxSlot) return UIPopupProbabilityInfo::Instance()->Open(kBoxId);
  UIPopupTooltip::Instance()->Open(TextDataManager::GetText("UI_CHALLENGE_SHOP_TOOLTIP_" + priceData->id),
                                   UIPopupTooltip::ArrowType::BottomRight, GetNode().LocalPosition() + kTooltipOffset,
                                   kTooltipSeconds);
}

}  // namespace tambrel
