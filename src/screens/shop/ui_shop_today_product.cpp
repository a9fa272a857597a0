/*
 * Runs one tile of the day's products from face down to bought. RefreshData hides the parts, reads
 * the product string and shows either the cover or the price, depending on whether the tile has
 * been turned. A tap on the cover records the turn and plays the flip, after which the price and
 * badge appear. A purchase goes to the server directly, after a question or by way of an
 * advertisement, and its answer refreshes the button and runs the card count or the equipment
 * gauge. The product's type, card id and count are parsed once and shared by these steps.
 */
#include "screens/shop/ui_shop_today_product.h"

#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/platform/ad_mob_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/lobby/camp/ui_global_equipment_info.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/shop/today_renewal.h"
#include "screens/shop/ui_card.h"
#include "screens/shop/ui_shop_today.h"
#include "ui/clipping/custom_clip_alpha.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Beyond this, a tile lies left of the list's clip.
constexpr float kClipLeft = -330;
// The flip is two equal halves, narrowing and then widening.
constexpr float kHalfFlipSec = UIShopTodayProduct::CARD_FLIP_SEC / 2;
constexpr float kCardShowDelay = 0.35f;
constexpr float kGaugeSec = 0.35f;
// One step of the equipment gauge, in the card's units.
constexpr float kGaugeStepX = -11;

void RefreshLobby() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
}

}  // namespace

DEFINE_COMPONENT(UIShopTodayProduct) {
  FIELDS(objSaleBadge, sprSale, lblSaleText, lblSalePercent, lblFreeText, lblTitle, btnFlip, objFlip, objCover,
         sprCover, objCurrency, sprCurrency, lblCurrency, uiCard, btnPurchase, sprPrice, sprPurchaseBackground,
         lblPrice, lblText, lblSoldOut, lblNoPurchase, uiEffectFlip, uiEffectPurchase, lblAd, btnEffect, gaugeEff,
         gaugeStartEff);
  // Tiles without the equipment parts lack these, hence the null checks wherever they are used.
  OPTIONAL_FIELDS(lblDesc, btnEquipmentInfo, uiEffEquipment);
}

void UIShopTodayProduct::OnStart() {
  btnPurchase->SetDelegateOnClick({this, &UIShopTodayProduct::OnClickPurchase});
  btnFlip->SetDelegateOnClick({this, &UIShopTodayProduct::OnClickFlip});
  btnFlip->SetPlaySound("SFX_BOX_CARDONE");
  if (btnEquipmentInfo) btnEquipmentInfo->SetDelegateOnClick({this, &UIShopTodayProduct::OnClickEquipmentInfo});
}

// The turned mark is kept in the game options under the tile's index and not in the tile, so it
// outlasts any refresh of the tile.
bool UIShopTodayProduct::IsTurned() const { return GameOptions::IsConfirmedTodayProduct(index); }

void UIShopTodayProduct::RefreshData(int newIndex, const PriceData& newPriceData) {
  SetActive(true);
  index = newIndex;
  priceData = newPriceData;

  // Everything that depends on the state is hidden first, because the steps below mostly switch on
  // what they need. Without this a reused tile would keep parts of its last product, such as a
  // sold-out label.
  objSaleBadge->SetActive(false);
  btnFlip->SetActive(false);
  objCover->SetActive(false);
  objCurrency->SetActive(false);
  uiCard->SetActive(false);
  btnPurchase->SetActive(false);
  lblSoldOut->SetActive(false);
  lblNoPurchase->SetActive(false);
  lblAd->SetActive(false);
  // A refresh in the middle of a flip would otherwise leave the tile squeezed.
  objFlip->SetLocalScale(Vec3(1));

  // The product comes before the cover, since RefreshCover goes by the product type that is parsed
  // here.
  RefreshDataTodayProduct();
  RefreshCover();
  if (const Ref<CustomClipAlpha> clip = GetNode().GetComponent<CustomClipAlpha>()) clip->SetMaterial();
  btnPurchase->SetPlaySound(priceData.isFree ? "SFX_COMMON_RECEIVE" : "SFX_COMMON_POSITIVE");

  uiEffectFlip->Init();
  uiEffectPurchase->Init();
  if (productType == "EQUIPMENT") {
    gaugeEff->Init();
    gaugeStartEff->Init();
    if (uiEffEquipment) uiEffEquipment->Init();
  }
}

void UIShopTodayProduct::Disable() { SetActive(false); }

bool UIShopTodayProduct::IsNotClipping() const {
  const Ref<ScrollView> view = GetNode().GetComponentInParents<ScrollView>();
  // Adds the list's scroll offset to the tile's own place. With the list at -600, a tile at 428
  // gives -172 and counts as in view, while one at 214 gives -386 and does not. Only the left side
  // is tested, and a tile outside a scroll view always passes.
  return !view || view->GetNode().LocalPosition().x + GetNode().LocalPosition().x > kClipLeft;
}

// "CHARACTER:C003*5" gives five cards of C003; "GOLD:500" is a gift of gold.
void UIShopTodayProduct::RefreshDataTodayProduct() {
  const std::string& product = priceData.product;
  // An empty product leaves the type, card id and card flag as they were.
  if (product.empty()) return;
  const TextList parts = Split(product, ':');
  if (Contains(product, "*")) {
    isCard = true;
    // "CHARACTER:C003*5" is cut at the colon into "CHARACTER" and "C003*5", then at the star into
    // the id C003 and the count 5. If a part is missing, the fields that depend on it keep their
    // earlier values.
    if (parts.size() >= 2) {
      productType = parts[0];
      if (const TextList card = Split(parts[1], '*'); card.size() >= 2) {
        cardID = card[0];
        cardAcquireCount = Util::ParseInt(card[1]);
      }
    }
    uiCard->SetActive(true);
    if (productType == "EQUIPMENT") {
      uiCard->RefreshDataForEquipment(cardID);
    } else {
      uiCard->RefreshDataForTodayShop(cardID);
    }
    uiCard->RefreshCardAcquireCount(cardAcquireCount);
    // The card is filled in even while face down, so that the flip has only to show it.
    if (!IsTurned()) uiCard->SetActive(false);
  } else {
    isCard = false;
    lblTitle->SetText(GetText("UI_SHOP_FREE_PRODUCT"));
    if (parts.size() >= 2) {
      objCurrency->SetActive(true);
      productType = parts[0];
      sprCurrency->SetSprite(UIUtil::GetCurrencyIconSpriteName(productType, true));
      sprCurrency->SetGrey(priceData.isSoldOut);
      // For "GOLD:500" the type is GOLD and the label reads x500.
      lblCurrency->SetText("x" + parts[1]);
    }
  }
  RefreshProductName();
}

void UIShopTodayProduct::RefreshProductName() {
  if (!isCard) {
    lblTitle->SetText(GetText("UI_SHOP_FREE_PRODUCT"));
    return;
  }
  // The type is part of the text key, so a new product type needs a text of its own, as in
  // UI_SHOP_TODAY_PRODUCT_CHARACTER.
  lblTitle->SetText(GetText("UI_SHOP_TODAY_PRODUCT_" + productType));
  if (productType == "EQUIPMENT" && lblDesc) {
    lblDesc->SetText(GetText("UI_SHOP_TODAY_PRODUCT_EQUIPMENT_DESC", UIUtil::GetObjectNameText(cardID)));
  }
}

void UIShopTodayProduct::RefreshCover() {
  const bool isEquipment = productType == "EQUIPMENT";
  // Price, badge and equipment info are for a turned tile only; until then they would give the
  // product away.
  if (IsTurned()) {
    btnFlip->SetActive(false);
    objCover->SetActive(false);
    RefreshButton();
    RefreshBadge();
    if (isEquipment && btnEquipmentInfo) {
      btnEquipmentInfo->SetActive(true);
      btnEquipmentInfo->SetButtonEnabled(true);
    }
    return;
  }
  // Replaces the title that RefreshDataTodayProduct has just set, which would name the kind of
  // product under the cover.
  lblTitle->SetText(GetText("UI_SHOP_TODAY_PRODUCT"));
  btnFlip->SetActive(true);
  btnFlip->SetButtonEnabled(true);
  objCover->SetActive(true);
  // A finished flip leaves the cover fully transparent.
  sprCover->SetAlpha(1);
  if (isEquipment) {
    if (lblDesc) lblDesc->SetText("");
    if (btnEquipmentInfo) {
      btnEquipmentInfo->SetActive(false);
      btnEquipmentInfo->SetButtonEnabled(false);
    }
  }
}

void UIShopTodayProduct::RefreshButton() {
  // The advertisement case below switches this off, so it is put back before the cases are told
  // apart.
  sprPurchaseBackground->SetActive(true);
  const auto show = [](const Ref<Label>& label, std::string_view text) {
    label->SetActive(true);
    label->SetText(std::string(text));
  };
  // The order of the cases matters. Sold out is tested before the purchase flag and the price, so
  // a free gift that has been taken falls through to SOLD OUT, and a product that is neither free
  // nor sold out shows its price only when it may be bought.
  if (priceData.isFree && !priceData.isSoldOut) {
    btnPurchase->SetActive(true);
    sprPrice->SetActive(false);
    lblPrice->SetActive(false);
    show(lblText, GetText("UI_SHOP_PRICE_FREE"));
  } else if (priceData.isSoldOut) {
    btnPurchase->SetActive(false);
    show(lblSoldOut, "SOLD OUT");
  } else if (!priceData.isPurchase) {
    btnPurchase->SetActive(false);
    show(lblNoPurchase, GetText("UI_SHOP_PRICE_NOT_PURCHASE"));
  } else if (!IsAdOffer()) {
    btnPurchase->SetActive(true);
    sprPrice->SetActive(true);
    sprPrice->SetSprite(UIUtil::GetCurrencyIconSpriteName(priceData.priceType, false));
    lblPrice->SetActive(true);
    lblPrice->SetText(Util::GetCommaString(priceData.priceValue));
    lblText->SetActive(false);
  } else if (const auto offer = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY); !offer) {
    // The offer has gone meanwhile: the tile stays as it was.
  } else if (!offer->receive) {
    // The advertisement label takes the place of the price, its icon and the button's background.
    btnPurchase->SetActive(true);
    show(lblAd, GetText("UI_SHOP_PRICE_AD"));
    sprPrice->SetActive(false);
    lblPrice->SetActive(false);
    lblText->SetActive(false);
    sprPurchaseBackground->SetActive(false);
  } else {
    // The advertisement's reward has been taken, so the tile ends up looking like any other
    // sold-out one.
    lblAd->SetActive(false);
    btnPurchase->SetActive(false);
    show(lblSoldOut, "SOLD OUT");
  }
}

void UIShopTodayProduct::RefreshBadge() {
  if (priceData.text.empty()) {
    objSaleBadge->SetActive(false);
    return;
  }
  objSaleBadge->SetActive(true);
  lblSalePercent->SetText(priceData.text);
  lblSaleText->SetText(GetText("UI_SHOP_BADGE_SALE"));
  lblFreeText->SetText(GetText("UI_SHOP_BADGE_FREE"));
  // The discount and the free mark share the badge: an advertisement offer shows the free text,
  // any other product the percentage and the sale text.
  lblSalePercent->SetActive(!IsAdOffer());
  lblSaleText->SetActive(!IsAdOffer());
  lblFreeText->SetActive(IsAdOffer());
}

void UIShopTodayProduct::OnClickFlip() {
  // Blocks a second tap while the flip is running.
  btnFlip->SetButtonEnabled(false);
  // Recorded before the animation, so a refresh that comes during the flip already finds the tile
  // turned, and so does the RefreshCover at its end.
  GameOptions::SetTodayProductConfirm(index, true);
  RefreshShopTabs();
  StartFlip();
}

void UIShopTodayProduct::StartFlip() { flip.Restart(FlipProcess()); }

Task UIShopTodayProduct::FlipProcess() {
  if (IsNotClipping()) uiEffectFlip->StartEffect(false);
  for (const Interval span(kHalfFlipSec); span.IsRunning(); co_await NextFrame()) {
    // Narrows the tile from full width to nothing, as if it were turning edge on.
    objFlip->SetLocalScale({MathDatas::easeIn(span.Elapsed(), 1, -1, 1, kHalfFlipSec), 1, 1});
  }
  // The loop stops by time and its last frame may fall short of the end value, so the exact one is
  // set here and again after the second half.
  objFlip->SetLocalScale({0, 1, 1});
  for (const Interval span(kHalfFlipSec); span.IsRunning(); co_await NextFrame()) {
    const float x = MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kHalfFlipSec);
    objFlip->SetLocalScale({x, 1, 1});
    // The cover fades as the tile widens: at a quarter of the width it is still three quarters
    // opaque.
    sprCover->SetAlpha(1 - x);
  }
  objFlip->SetLocalScale(Vec3(1));
  sprCover->SetAlpha(0);
  if (isCard) {
    co_await Seconds(kCardShowDelay);
    // Its contents were set by RefreshDataTodayProduct while it was hidden.
    uiCard->SetActive(true);
  }
  // The tile now counts as turned, so this takes away the cover and shows the button and badge. It
  // leaves the title alone in that case, which is why the product's name is set after it.
  RefreshCover();
  RefreshProductName();
}

void UIShopTodayProduct::OnClickPurchase() {
  // An advertisement offer may come without a product string, so it is let through.
  if (priceData.product.empty() && !IsAdOffer()) return;
  if (IsAdOffer()) {
    AdMobManager::Instance()->ShowRewardBasedVideo({this, &UIShopTodayProduct::RewardAd}, {});
    return;
  }
  if (!GameData::Get().IsEnoughPrice(priceData, false)) return;
  // The question can stay open while a refresh gives the tile another product. These copies hold
  // what the player was asked about, and PurchaseProduct works from them alone.
  confirmedData = priceData;
  confirmedType = productType;
  // A free product needs no question. Otherwise PurchaseProduct runs as the popup's confirm
  // callback.
  if (priceData.isFree) {
    PurchaseProduct();
  } else {
    const int price = priceData.priceValue;
    const std::string currency = UIUtil::GetCurrencyText(priceData.priceType);
    const std::string text = productType == "EQUIPMENT" ? GetText("UI_SHOP_TODAY_PURCHASE_EQUIPMENT_CONFIRM", price,
                                                                  currency, UIUtil::GetEquipmentNameText(cardID))
                                                        : GetText("UI_SHOP_TODAY_PURCHASE_CONFIRM", price, currency,
                                                                  UIUtil::GetObjectNameText(cardID), cardAcquireCount);
    UISystemPopup::Instance()->Open(text, {}, {this, &UIShopTodayProduct::PurchaseProduct}, "SFX_COMMON_BUY");
  }
  if (IsNotClipping()) uiEffectPurchase->StartEffect(false);
}

void UIShopTodayProduct::PurchaseProduct() {
  const bool isEquipment = confirmedType == "EQUIPMENT";
  // Without this, a day that turns under the question would buy whatever the server now deals at this place and price,
  // a product that the player never saw nor agreed to: what was asked about is bought only while the server still
  // lists it.
  const GameData& data = GameData::Get();
  // Cards and equipment are listed in separate dictionaries, both searched by the product's id. A
  // missing entry, another product under the same id or a changed price each end in the renewed
  // message, and nothing is sent.
  const PriceData* listed =
      (isEquipment ? data.shopTodayEquipmentPriceDataDic : data.shopTodayProductPriceDataDic).Find(confirmedData.id);
  if (!listed || listed->product != confirmedData.product || listed->priceData != confirmedData.priceData) {
    UISystemPopup::Instance()->Open(GetText("UI_SHOP_TODAY_RENEWED"));
    return;
  }
  WebServer::Instance()->SendPurchaseProduct(
      isEquipment ? "TODAYEQUIPMENT" : "TODAYCARD", confirmedData.id, confirmedData.priceData,
      isEquipment ? OnCompleteRequest{this, &UIShopTodayProduct::OnCompletePurchaseEquipment}
                  : OnCompleteRequest{this, &UIShopTodayProduct::OnCompletePurchase});
}

// Called once the video has earned its reward. The answer goes to the same handler as a card
// purchase, which tells the two apart.
void UIShopTodayProduct::RewardAd() {
  WebServer::Instance()->SendAdReward(AdvertisementData::eAdType::TODAY,
                                      {this, &UIShopTodayProduct::OnCompletePurchase});
}

void UIShopTodayProduct::OnCompletePurchase() {
  // Asked before priceData is replaced, so that it speaks of the offer just taken and not of what
  // follows it.
  const bool wasAd = IsAdOffer();
  const std::vector<PriceData> products = GameData::Get().GetShopTodayProductPriceDatas();
  // A purchase leaves the list as long as it was; should it not, the tile keeps the product it showed.
  if (index >= 0 && index < std::ssize(products)) priceData = products[index];
  // The server answers a refused purchase with the tile as it stands and no cards. Without this the tile would run its
  // card count up as if the cards had come: a refusal shown as a purchase.
  if (!wasAd && isCard && GameData::Get().openBoxResultDatas.empty()) {
    // Only the button and the lobby are brought up to date; the card count stays still.
    RefreshButton();
    RefreshLobby();
    return;
  }

  if (wasAd) {
    // The advertisement's state is fetched anew before the tile is shown as taken. The tile then
    // gets its product from the offer's reward, and if the offer is gone by then it stays
    // unchanged.
    WebServer::Instance()->SendRefreshTermRecordData(
        {this,
         [this] {
           const auto offer = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY);
           if (!offer) return;
           priceData = PriceData::ForAd(offer->reward);
           isCard = Contains(priceData.product, "*");
           ShowPurchased();
         }},
        {this, [](const P_Popup&) {}});
    return;
  }
  ShowPurchased();
}

void UIShopTodayProduct::ShowPurchased() {
  RefreshButton();
  // For cards the lobby is refreshed by the process, once the count has run up.
  if (isCard) return gauge.Restart(RefreshCardExpProcess());
  // A gift: the balances that it changed.
  RefreshLobby();
  if (GameData::Get().isChangedCurrency) UIGlobalCurrency::Instance()->Open();
}

void UIShopTodayProduct::OnCompletePurchaseEquipment() {
  const std::vector<PriceData> products = GameData::Get().GetShopTodayEquipmentProductPriceDatas();
  // Equipment has a list of its own, from which the tile takes the first entry and not the one at
  // its index.
  if (!products.empty()) priceData = products.front();
  RefreshButton();
  // The server answers a refused purchase with the piece as it stands and no result. Without this the gauge would step
  // and its effect play as if a card had come: a refusal shown as a purchase.
  if (GameData::Get().openBoxResultDatas.empty()) {
    RefreshLobby();
    return;
  }
  gauge.Restart(RefreshEquipmentGaugeProcess());
}

Task UIShopTodayProduct::RefreshCardExpProcess() {
  const std::shared_ptr<ObjectBaseData> object = GameData::Get().GetObjectData(cardID);
  // Without the object there is no count to run, but the lobby still has to show the new balance.
  if (!object) {
    RefreshLobby();
    co_return;
  }
  // The stored count already includes the purchase, so the start is worked out backwards: with 12
  // cards now and 5 bought, the bar runs from 7 to 12.
  const float end = static_cast<float>(object->cardCount);
  const float start = end - static_cast<float>(cardAcquireCount);
  for (const Interval span(kGaugeSec); span.IsRunning(); co_await NextFrame()) {
    uiCard->RefreshCardExp(MathDatas::easeIn(span.Elapsed(), start, end - start, 1, kGaugeSec));
  }
  // Lands on the exact count, whatever the last frame showed.
  uiCard->RefreshCardExp(end);
  RefreshLobby();
}

// Plays the step that the purchase has just made, going by the piece's count and awake count after
// it. The fill runs from a start that depends on both up to full, and the card is then redrawn
// from the real data.
Task UIShopTodayProduct::RefreshEquipmentGaugeProcess() {
  // The gauge's steps fit the card's art: where its fill stands, and where the step effect goes.
  const std::optional<EquipmentData> piece = GameData::Get().GetEquipmentData(cardID);
  if (piece) {
    Ref<UIEffect> effect;
    if (piece->count == 0) {
      // A count of zero starts at full, which skips the fill below and plays the equipment effect
      // instead of a step effect.
      startFillAmount = 1;
      if (uiEffEquipment) uiEffEquipment->StartEffect(false);
    } else if (piece->count == 1) {
      startFillAmount = 0;
      // An awake count of 1 puts the effect two steps along, at -22.
      tmpVec.x = static_cast<float>(piece->awakeCount + 1) * kGaugeStepX;
      effect = gaugeStartEff;
    } else {
      // The start of the fill and the place of the effect are set by hand for each pair: a count
      // of 2 at awake count 2 starts at 0.38 with the effect at -22.
      if (piece->count == 2 && piece->awakeCount == 1) {
        startFillAmount = 0.38f;
        tmpVec.x = kGaugeStepX;
      } else if (piece->count == 2 && piece->awakeCount == 2) {
        startFillAmount = 0.38f;
        tmpVec.x = 2 * kGaugeStepX;
      } else if (piece->count == 3 && piece->awakeCount == 2) {
        startFillAmount = 0.615f;
        tmpVec.x = 0;
      }
      effect = gaugeEff;
    }
    // Stays empty when the count is zero, as no step is played then.
    if (effect) {
      effect->GetNode().SetLocalPosition(tmpVec);
      effect->StartEffect(false);
    }
    if (startFillAmount < 1) {
      // Copied to a local because the member can change while this process waits between frames.
      // From 0.38 the remaining 0.62 is covered in the gauge's time.
      const float from = startFillAmount;
      for (const Interval span(kGaugeSec); span.IsRunning(); co_await NextFrame()) {
        uiCard->RefreshEquipmentCount(MathDatas::easeIn(span.Elapsed(), from, 1 - from, 1, kGaugeSec));
      }
      uiCard->RefreshEquipmentCount(1);
    }
  }
  // The animation ends on a full gauge whatever the piece holds, so the card has to be drawn again
  // from its data.
  uiCard->RefreshDataForEquipment(cardID);
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->uiCurrencyPanel)
    lobby->uiCurrencyPanel->RefreshPanel();
}

void UIShopTodayProduct::OnClickEquipmentInfo() {
  if (const std::optional<EquipmentData> piece = GameData::Get().GetEquipmentData(cardID)) {
    UIGlobalEquipmentInfo::Instance()->Open(*piece, true);
  }
}

// While it holds the advertisement offer, the button shines whenever the tile is in view.
void UIShopTodayProduct::Update() {
  if (!IsAdOffer()) return;
  if (!isScrollViewFound) {
    // Set before the search and whatever its result, so the hierarchy is not searched again every
    // frame when no page or scroll view is found.
    isScrollViewFound = true;
    if (const Ref<UIShopToday> page = GetNode().GetComponentInParents<UIShopToday>()) {
      scrollView = page->GetNode().GetComponentInChildren<ScrollView>();
    }
  }
  // Goes by the scroll view's place alone, without the tile's own: at -100 the shine is on, at
  // -400 off. Without a scroll view it stays off.
  btnEffect->SetActive(scrollView && scrollView->GetNode().LocalPosition().x > kClipLeft);
}

}  // namespace tambrel
