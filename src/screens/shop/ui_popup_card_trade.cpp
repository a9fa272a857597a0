/*
 * Lets the player pick a number of cards, prices it in crystals and sends the trade. Open sets a
 * starting count; after that a click or a held button changes nowTradeCount and RefreshDetails
 * brings it back into range and redraws the gauge, price and colours. A purchase runs from
 * OnClickPurchase through a confirmation to Purchase and, on the server's answer, to OnPurchased,
 * which starts the card animation that ends by closing the popup. The count is limited in
 * RefreshDetails, so code that changes it must call that method next.
 */
#include "screens/shop/ui_popup_card_trade.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/captions.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr char kPurchaseBackground[] = "12ad87";
constexpr char kPurchaseExp[] = "57da2f";
constexpr char kNormalBackground[] = "2494d3";
constexpr char kNormalExp[] = "6289e4";
constexpr float kColorSec = 0.133f;
constexpr float kNameGap = 5;
constexpr Vec3 kCardStart{-150, 121, 0};
constexpr float kCardEndX = 50;

}  // namespace

DEFINE_COMPONENT(UIPopupCardTrade) {
  FIELDS(lblTitle, lblMyCardText, lblAwaken, lblLevel, lblName, lblExp, lblCardSetting, lblTradeCardCount,
         tweenTradeCardCount, sprBackground, sprFace, sldExp, btnDecrease, btnDecrease2, btnIncrease, btnIncrease2,
         objNormal, lblNormalDesc, objPurchase, lblPurchaseDesc, lblPurchaseDesc2, btnPurchase, lblPurchase,
         lblPurchasePrice, objUI, uiEffectPurchase, uiEffectCard1, uiEffectCard2, uiEffectCard3, uiEffectCard4,
         objEffect, btnSkip);
}

void UIPopupCardTrade::OnStart() {
  Base::OnStart();
  struct StepButton {
    Ref<UICustomButton> button;
    int direction;
    int step;
  };
  // Direction and step are captured by value, since the table of buttons is a temporary that is
  // gone after the loop. A click on btnDecrease2 calls Step(-10), and the refresh lifts a negative
  // result back to zero.
  for (const auto& [button, direction, step] :
       {StepButton{btnDecrease, -1, 1}, {btnDecrease2, -1, 10}, {btnIncrease, 1, 1}, {btnIncrease2, 1, 10}}) {
    button->SetDelegateOnClick({this, [this, direction, step] { Step(direction * step); }});
    PointerListener::Of(button->GetNode()).onPress = {this, [this, direction, step](Ref<Node>, bool pressed) {
                                                        StopAll();
                                                        holdRepeat.OnPress(pressed, direction, step);
                                                      }};
  }
  btnPurchase->SetDelegateOnClick({this, &UIPopupCardTrade::OnClickPurchase});
  btnSkip->SetDelegateOnClick({this, &UIPopupCardTrade::OnClickSkip});
}

// Gives 0 when there is no price data, so a caller that divides by it must test it first, as Open
// and RefreshDetails do.
int UIPopupCardTrade::CardPrice() const {
  const auto& price = GameData::Get().GetCardPurchasePriceData();
  return price ? price->priceValue : 0;
}

void UIPopupCardTrade::Open(std::shared_ptr<ObjectBaseData> objectData) {
  Base::Open();
  StopAll();
  objData = std::move(objectData);
  // The other methods read objData without a check and count on this early exit.
  if (!objData) return Close();
  // The ceiling for an object that is already open. It is taken once per opening; a locked object
  // is measured against UNLOCK_REQUIRE_CARD_COUNT instead.
  acquireableCount =
      objData->IsNeedAwakening() ? objData->GetAwakenRequireCardCount() : objData->GetLevelUpRequireCardCount();
  // Makes the first refresh paint its colours at once instead of fading from those of the last
  // visit.
  colorState = -1;
  nowTradeCount = 0;
  priceData.reset();
  if (const int crystal = GameData::Get().crystal; crystal > 0) {
    priceData = GameData::Get().GetCardPurchasePriceData();
    const int price = CardPrice();
    // The most cards that the crystals pay for; the refresh cuts it to what the object needs.
    nowTradeCount = price > 0 ? crystal / price : 0;
  }
  // PurchaseEffect leaves objUI hidden and objEffect shown, so a popup that is opened again has to
  // undo both.
  objUI->SetActive(true);
  objEffect->SetActive(false);
  for (const Ref<UIEffect>& effect : {uiEffectPurchase, uiEffectCard1, uiEffectCard2, uiEffectCard3, uiEffectCard4}) {
    effect->Init();
  }
  SetCaptions({{lblTitle, "POPUP_CARD_TRADE_TITLE"},
               {lblMyCardText, "POPUP_CARD_TRADE_MY_CARD"},
               {lblCardSetting, "POPUP_CARD_TRADE_CARD_SETTING"},
               {lblNormalDesc, "POPUP_CARD_TRADE_DESC"},
               {lblPurchaseDesc, "POPUP_CARD_TRADE_PURCHASE_DESC"},
               {lblPurchaseDesc2, "POPUP_CARD_TRADE_PURCHASE_DESC2"},
               {lblPurchase, "POPUP_CARD_TRADE_PURCHASE"}});
  RefreshFace();
  RefreshDetails();
}

void UIPopupCardTrade::RefreshFace() {
  sprFace->texture = ResourceManager::GetFaceImage(objData->id + "_C1");
  lblAwaken->SetText(std::to_string(objData->awakenCount));
  lblLevel->SetText(Format("Lv.{0}", objData->level));
  lblName->SetText(UIUtil::GetObjectNameText(objData->id));
  const Vec3 level = lblLevel->GetNode().LocalPosition();
  // The name follows the level's width, so the level text must be set before it is measured: at x
  // 20 and 60 wide, the name starts at 85.
  lblName->GetNode().SetLocalPosition({level.x + lblLevel->Width() + kNameGap, level.y, level.z});
}

// Leaves purchaseEffect running; OnClickSkip ends that one.
void UIPopupCardTrade::StopAll() {
  holdRepeat.Stop();
  colorTransition.Stop();
}

// Works on nowTradeCount itself through the reference n: negatives are lifted first, then the
// count is cut to what the object needs, then to what the crystals pay for. The gauge shows the
// cards held after the trade, so it is set again with each cut. Each cut also calls StopAll, so a
// held button stops repeating at the limit.
void UIPopupCardTrade::RefreshDetails() {
  const int owned = objData->cardCount;
  int& n = nowTradeCount;
  int gauge = owned;
  if (n < 0) {
    n = 0;
    StopAll();
  } else {
    gauge = owned + n;
    if (!objData->isOpen && n >= 1) {
      if (owned >= ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT) {
        n = 0, gauge = owned;
        StopAll();
      } else if (gauge >= ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT) {
        // If an unlock took 10 cards, with 7 owned and 5 chosen the sum of 12 is over: the count
        // becomes 3 and the gauge 10.
        n = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT - owned, gauge = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
        StopAll();
      }
    } else if (objData->isOpen && n >= 1) {
      // An object that already holds enough can buy none. Otherwise, with 30 owned, a ceiling of
      // 50 and 40 chosen, the sum of 70 cuts the count to 20 and the gauge to 50.
      if (owned >= objData->GetRequireCardCount()) {
        n = 0, gauge = owned;
        StopAll();
      } else if (gauge > acquireableCount) {
        n = acquireableCount - owned, gauge = acquireableCount;
        StopAll();
      }
    }
  }

  const int price = CardPrice();
  if (n >= 1) {
    priceData = GameData::Get().GetCardPurchasePriceData();
  } else {
    priceData.reset();
  }
  // The product is taken in 64 bits so that it can't overflow. At a price of 30 with 100 crystals,
  // a count of 4 costs 120, so it falls to 3 and the player is told why. Open doesn't set this
  // off, as its starting count is already affordable.
  if (const int crystal = GameData::Get().crystal; n >= 1 && int64_t{n} * price > crystal) {
    n = price > 0 ? crystal / price : 0;
    StopAll();
    UISystemPopup::Instance()->Open(GetText("POPUP_CARD_TRADE_NOT_ENOUGH_CRYSTAL"));
    gauge = owned + n;
  }

  const int need = objData->isOpen ? (objData->IsNeedAwakening() ? objData->GetAwakenRequireCardCount()
                                                                 : objData->GetLevelUpRequireCardCount())
                                   : ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  // A need of zero shows a full bar and avoids dividing by zero.
  sldExp->SetValue(need > 0 ? static_cast<float>(gauge) / static_cast<float>(need) : 1);
  lblExp->SetText(Format("{0}/{1}", gauge, need));

  lblTradeCardCount->SetText(std::to_string(n));
  if (n != 0) {
    tweenTradeCardCount->ResetToBeginning();
    tweenTradeCardCount->PlayForward();
  }

  objNormal->SetActive(false);
  objPurchase->SetActive(false);
  if (n >= 1) {
    // Starts only on entering the purchase state, so going from 3 cards to 4 doesn't replay it.
    if (colorState != 1) uiEffectPurchase->StartEffect(false);
    // The colours fade only when the state really switches. Within the same state they are set
    // outright, which also completes a fade that StopAll has just cut short.
    ChangeColors(Util::HexToColor(kPurchaseBackground), Util::HexToColor(kPurchaseExp),
                 colorState == 1 || colorState == -1);
    colorState = 1;
    objPurchase->SetActive(true);
    lblPurchasePrice->SetText(Util::GetCommaString(int64_t{n} * price));
  } else {
    uiEffectPurchase->StopEffect();
    ChangeColors(Util::HexToColor(kNormalBackground), Util::HexToColor(kNormalExp),
                 colorState == 0 || colorState == -1);
    colorState = 0;
    objNormal->SetActive(true);
  }
}

void UIPopupCardTrade::ChangeColors(Color background, Color exp, bool isAtOnce) {
  colorTransition.Stop();
  if (isAtOnce) {
    sprBackground->color = background;
    sldExp->foreground->color = exp;
    return;
  }
  afterColorBg = background;
  afterColorExp = exp;
  // The fade starts from the colours on screen, so one that interrupts another goes on from where
  // that one stopped. The targets must be stored before this, because the task reads them from the
  // members.
  colorTransition.Restart(ColorTransition(sprBackground->color, sldExp->foreground->color));
}

Task UIPopupCardTrade::ColorTransition(Color fromBackground, Color fromExp) {
  const auto mix = [](Color from, Color to, float rate) {
    return Color(from.r + (to.r - from.r) * rate, from.g + (to.g - from.g) * rate, from.b + (to.b - from.b) * rate, 1);
  };
  for (const Interval span(kColorSec); span.IsRunning(); co_await NextFrame()) {
    const float rate = MathDatas::easeIn(span.Elapsed(), 0, 1, 1, kColorSec);
    sprBackground->color = mix(fromBackground, afterColorBg, rate);
    sldExp->foreground->color = mix(fromExp, afterColorExp, rate);
  }
  // The last frame of the loop can fall short of the full time, so the exact targets are set
  // afterwards.
  sprBackground->color = afterColorBg;
  sldExp->foreground->color = afterColorExp;
}

void UIPopupCardTrade::Step(int change) {
  StopAll();
  nowTradeCount += change;
  RefreshDetails();
}

void UIPopupCardTrade::OnClickPurchase() {
  const int price = CardPrice();
  // Checks the price of one card only; RefreshDetails has already held the whole count to the
  // crystals.
  if (GameData::Get().crystal < price) {
    UISystemPopup::Instance()->Open(GetText("POPUP_CARD_TRADE_NOT_ENOUGH_CRYSTAL"));
    return;
  }
  UISystemPopup::Instance()->Open(GetText("POPUP_CARD_TRADE_PURCHASE_CONFIRM", UIUtil::GetObjectNameText(objData->id),
                                          nowTradeCount, int64_t{nowTradeCount} * price),
                                  {}, {this, &UIPopupCardTrade::Purchase});
}

void UIPopupCardTrade::Purchase() {
  const int64_t total = int64_t{nowTradeCount} * CardPrice();
  // Kept as plain values before sending, so that OnPurchased can still compare them if objData
  // itself is updated by the answer.
  sentCards = objData->cardCount;
  sentOpen = objData->isOpen;
  WebServer::Instance()->SendPurchaseCard(objData->id, "CRYSTAL:" + std::to_string(total), nowTradeCount,
                                          {this, &UIPopupCardTrade::OnPurchased});
}

void UIPopupCardTrade::OnPurchased() {
  // A refused trade comes back with its popup and the balances as they stand: nothing was paid, so the popup stays.
  const std::shared_ptr<ObjectBaseData> now = GameData::Get().GetObjectData(objData->id);
  const bool isBought = now && (now->cardCount != sentCards || now->isOpen != sentOpen);
  if (!isBought) {
    if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
    return;
  }
  if (const Ref<Lobby> lobby = Lobby::Instance()) {
    lobby->RefreshMenuDatas();
    if (lobby->uiCampPanel) lobby->uiCampPanel->RefreshDatasAfterTradeCard();
  }
  // The balances are already refreshed by now, so skipping the animation loses nothing of the
  // trade.
  purchaseEffect.Restart(PurchaseEffect());
}

// The two cameras have different worlds, so the icon's position passes through viewport
// coordinates, which both share. Depth is dropped to 0.
Vec3 UIPopupCardTrade::CardIconPlace() const {
  const Ref<Lobby> lobby = Lobby::Instance();
  const Ref<UICampPanel> camp = lobby ? lobby->uiCampPanel : Ref<UICampPanel>();
  const Ref<Node> icon = camp ? camp->GetCardIcon() : Ref<Node>();
  const Ref<Camera> campCamera = camp ? camp->GetCamera() : Ref<Camera>();
  const Ref<Camera> camera = GetCamera();
  // Without the camp's icon there is nowhere else to fly: the cards go into the gauge that they fill.
  if (!icon || !campCamera || !camera) return Vec3(Vec2(sldExp->GetNode().WorldPosition()), 0);
  // The icon is drawn by the camp's camera, the cards by this popup's.
  return Vec3(Vec2(camera->ViewportToWorld(campCamera->WorldToViewport(icon->WorldPosition()))), 0);
}

Task UIPopupCardTrade::PurchaseEffect() {
  objEffect->SetActive(true);
  uiEffectCard1->GetNode().SetLocalPosition(kCardStart);
  uiEffectCard1->StartEffect(false);
  co_await Seconds(0.4f);

  objUI->SetActive(false);
  for (const Interval span(0.5f); span.IsRunning(); co_await NextFrame()) {
    const float rate = MathDatas::easeIn(span.Elapsed(), 0, 1, 1, 0.5f);
    // Only x moves: halfway, at rate 0.5, it is -150 + 200 * 0.5 = -50.
    uiEffectCard1->GetNode().SetLocalPosition({kCardStart.x + (kCardEndX - kCardStart.x) * rate, kCardStart.y, 0});
  }
  uiEffectCard1->GetNode().SetLocalPosition({kCardEndX, kCardStart.y, 0});
  co_await Seconds(0.15f);

  uiEffectCard2->StartEffect(false);
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound("SFX_COMMON_RECEIVE");
  }
  uiEffectCard3->GetNode().SetLocalPosition({kCardEndX, kCardStart.y, 0});
  uiEffectCard3->StartEffect(false);
  // Read after the local position is set, since the flight runs in world coordinates and must
  // begin where the first card stopped.
  const Vec3 start = uiEffectCard3->GetNode().WorldPosition();
  const Vec3 target = CardIconPlace();
  for (const Interval span(0.5f); span.IsRunning(); co_await NextFrame()) {
    const float rate = MathDatas::easeIn(span.Elapsed(), 0, 1, 1, 0.5f);
    uiEffectCard3->GetNode().SetWorldPosition(
        {start.x + (target.x - start.x) * rate, start.y + (target.y - start.y) * rate, 0});
  }
  uiEffectCard3->GetNode().SetWorldPosition(target);
  uiEffectCard4->GetNode().SetWorldPosition(target);
  uiEffectCard4->StartEffect(false);
  co_await Seconds(0.7f);
  Close();
}

void UIPopupCardTrade::OnClickSkip() {
  // Stopped first, so that the task's own Close doesn't follow this one.
  purchaseEffect.Stop();
  Close();
}

}  // namespace tambrel
