/*
 * Shows a mission event's page, where a reward box is either earned by completing missions or
 * bought with event coins or rubies. Open stores the event id, and RefreshData then reads the
 * event from GameData, switches on the groups that suit its state and restarts the mission list.
 * The buttons end in Send, whose answer arrives in OnCompleteSendEvent; that opens the box and
 * runs RefreshData again. eventData is null once the event is gone, so the handlers test it before
 * use.
 */
#include "screens/meta/ui_event_mission.h"

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/shop_records.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/meta/ui_content_event_mission.h"
#include "screens/meta/ui_event_curtain.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_photo_downloader.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_timer.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr int kBannerWidth = 887;
constexpr int kBannerHeight = 208;
// Thirty days less a second: a deadline further off is not counted down.
constexpr int kLongestCountdown = 2'591'999;
// Above this many purchases left the count is not worth saying.
constexpr int kLargestPurchaseCount = 9;
// The number of row widgets, not of missions: OnRefreshContent fills a row with whichever mission
// it is to show, so a longer list needs no more of them.
constexpr int kPoolRows = 10;

}  // namespace

DEFINE_COMPONENT(UIEventMission) {
  FIELDS(uiPhoto, lblTitle, lblLeftTime, uiTimer, uiRecycleScroll, uiMissions, objEventMissionDesc, lblEventMissionDesc,
         objEventCurrencyDesc, uiAlignEventCurrency, sprEventCurrencyDesc, lblEventCurrencyDesc);
  FIELDS(btnInfo, btnInfo2, lblReward, lblReward2, sprReward, objEventClose, lblEventClose, objEventOpen, lblEventOpen,
         lblEventOpen2, objEventClear, lblEventClear, btnReceive, lblReceive, objEventReceived, lblEventReceived,
         lblEventReceived2);
  FIELDS(objPurchase, lblPurchase, btnPurchase, sprPrice, lblPrice, objPurchase2, lblPurchase2, btnPurchase2, sprPrice2,
         lblPrice2, btnPurchase3, sprPrice3, lblPrice3, objSoldOut, lblSoldOut);
}

void UIEventMission::OnStart() {
  btnInfo->SetDelegateOnClick({});
  btnInfo2->SetDelegateOnClick({this, &UIEventMission::OnClickInfo2});
  btnReceive->SetDelegateOnClick({this, &UIEventMission::OnClickReceive});
  // Both coin buttons share a handler, since RefreshState shows just one of their groups:
  // objPurchase for coins alone, objPurchase2 for a choice of coins or rubies.
  btnPurchase->SetDelegateOnClick({this, &UIEventMission::OnClickPurchase});
  btnPurchase2->SetDelegateOnClick({this, &UIEventMission::OnClickPurchase});
  btnPurchase3->SetDelegateOnClick({this, &UIEventMission::OnClickPurchaseRuby});
}

void UIEventMission::Open(const std::string& eventId) {
  eventID = eventId;
  GetNode().SetActive(true);
  RefreshTexts();
  RefreshData();
}

void UIEventMission::Disable() { GetNode().SetActive(false); }

void UIEventMission::RefreshTexts() {
  SetCaptions({{lblTitle, "POPUP_EVENT_MISSION_TITLE"},
               {lblLeftTime, "TEXT_COMMON_LEFT_SEC"},
               {lblReward, "POPUP_EVENT_MISSION_REWARD"},
               {lblEventClose, "POPUP_EVENT_MISSION_EVENT_CLOSE"},
               {lblEventOpen, "POPUP_EVENT_MISSION_EVENT_OPEN"},
               {lblEventOpen2, "POPUP_EVENT_MISSION_RECEIVE"},
               {lblEventClear, "POPUP_EVENT_MISSION_EVENT_CLEAR"},
               {lblReceive, "POPUP_EVENT_MISSION_RECEIVE"},
               {lblEventReceived, "POPUP_EVENT_MISSION_EVENT_RECEIVED"},
               {lblEventReceived2, "POPUP_EVENT_MISSION_RECEIVED"},
               {lblSoldOut, "POPUP_EVENT_MISSION_SOLDOUT"}});
}

std::string UIEventMission::CoinName() const {
  return eventData ? TextDataManager::GetText(Format("POPUP_EVENT_MISSION_EVENT_COIN_NAME_{0}", eventData->eventCoin))
                   : std::string();
}

void UIEventMission::RefreshData() {
  eventData = GameData::Get().GetEventData<MissionEventData>(eventID);
  // Every state group is switched off first, because the code below only switches groups on.
  // Without this, the group of the previous state would stay beside the new one after a claim. For
  // an event that is gone they all stay off.
  for (const Ref<Node>& group : {objEventMissionDesc, objEventCurrencyDesc, objEventClose, objEventOpen, objEventClear,
                                 objEventReceived, objSoldOut, objPurchase, objPurchase2}) {
    group->SetActive(false);
  }
  if (!eventData) return;
  const MissionEventData& event = *eventData;

  // This method also runs after each claim or purchase, so it is the stored option, set when the
  // curtain's play button is pressed, that keeps the curtain from coming back.
  if (event.isCurtain && GameOptions::IsShowMissionEventCurtain(eventID)) {
    UIPopupEvent::Instance()->GetCurtain()->Open(eventID, event.dialogue);
  }
  uiPhoto->Init(event.imageURL, kBannerWidth, kBannerHeight, {}, {});
  // leftSec goes through SecondsUntil, so it is a deadline, not a count of seconds. At 29 days,
  // 2,505,600 seconds, the timer shows; at 30 full days, 2,592,000, it is hidden along with its
  // caption.
  const bool isCountdown = SecondsUntil(event.leftSec) <= kLongestCountdown;
  lblLeftTime->SetActive(isCountdown);
  uiTimer->SetActive(isCountdown);
  if (isCountdown) uiTimer->Init(event.leftSec);

  RefreshHoldings(event);
  lblReward2->SetText(TextDataManager::GetText(Format("POPUP_EVENT_MISSION_REWARD_BOX_NAME_{0}", event.box)));
  sprReward->SetSprite(MissionEventData::GetRewardBoxSpriteName(event.box));
  RefreshState(event);

  // Filled before the task starts, which takes the list's size from it a frame later.
  eventMissionDatas = MissionManager::Instance()->GetEventMissionDatas(event.missionType);
  listing.Restart(RefreshListProcess());
}

// A purchase event shows the player's coins; the other kind shows how many missions are completed
// out of the total.
void UIEventMission::RefreshHoldings(const MissionEventData& event) {
  if (event.isPurchaseEvent) {
    objEventCurrencyDesc->SetActive(true);
    sprEventCurrencyDesc->SetSprite(MissionEventData::GetEventCoinSpriteName(event.eventCoin, false));
    lblEventCurrencyDesc->SetText(TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_DESC", CoinName(),
                                                           Util::GetCommaString(event.eventCoinCount)));
    // Done last, once the icon and the text that it lines up are set.
    uiAlignEventCurrency->Reposition();
  } else {
    objEventMissionDesc->SetActive(true);
    lblEventMissionDesc->SetText(TextDataManager::GetText(
        "POPUP_EVENT_MISSION_MISSION_DESC", event.GetCompletedMissionCount(), event.GetTotalMissionCount()));
  }
}

// Switches on exactly one group and counts on RefreshData having cleared the rest. The order of
// the tests decides: an event that is not open shows as closed even if it is also sold out or
// already received.
void UIEventMission::RefreshState(const MissionEventData& event) {
  if (!event.isOpen) {
    objEventClose->SetActive(true);
    return;
  }
  if (event.isPurchaseEvent) {
    if (event.purchaseCount < 1) {
      objSoldOut->SetActive(true);
      return;
    }
    // Nine left is spelled out, ten gives an empty label. Zero has already gone to the sold-out
    // group.
    const std::string count = event.purchaseCount <= kLargestPurchaseCount
                                  ? TextDataManager::GetText("POPUP_EVENT_MISSION_PURCHASE", event.purchaseCount)
                                  : std::string();
    const std::string coin = MissionEventData::GetEventCoinSpriteName(event.eventCoin, false);
    // A ruby price below 1 means that the box cannot be bought with rubies, so the group with a
    // single price is used.
    if (event.rubyPrice < 1) {
      objPurchase->SetActive(true);
      lblPurchase->SetText(count);
      sprPrice->SetSprite(coin);
      lblPrice->SetText(Util::GetCommaString(event.eventPrice));
    } else {
      objPurchase2->SetActive(true);
      lblPurchase2->SetText(count);
      sprPrice2->SetSprite(coin);
      lblPrice2->SetText(Util::GetCommaString(event.eventPrice));
      lblPrice3->SetText(Util::GetCommaString(event.rubyPrice));
    }
    return;
  }
  // Tested before the counts: with all missions still completed after the claim, the page would
  // otherwise go on offering the reward. After that, 3 of 5 missions shows objEventOpen and 5 of 5
  // shows objEventClear.
  if (event.isReceived) {
    objEventReceived->SetActive(true);
  } else if (event.GetCompletedMissionCount() < event.GetTotalMissionCount()) {
    objEventOpen->SetActive(true);
  } else {
    objEventClear->SetActive(true);
  }
}

Task UIEventMission::RefreshListProcess() {
  GrowPool(uiMissions, kPoolRows);
  // Gives rows that GrowPool has just added a frame before Init begins to fill them.
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(eventMissionDatas.size()), {this, &UIEventMission::OnRefreshContent});
}

void UIEventMission::OnRefreshContent(int uiIndex, int dataIndex) {
  // uiIndex names the row widget and dataIndex the mission. An index outside the list leaves the
  // row untouched.
  if (dataIndex < 0 || dataIndex >= std::ssize(eventMissionDatas)) return;
  uiRecycleScroll->GetContent<UIContentEventMission>(uiIndex)->RefreshData(eventMissionDatas[dataIndex], eventID);
}

void UIEventMission::OnClickInfo2() {
  if (eventData) UIPopupProbabilityInfo::Instance()->Open(eventData->box);
}

void UIEventMission::OnClickReceive() { Send(MissionEventData::RequestType::Receive); }

void UIEventMission::OnClickPurchase() {
  if (!eventData) return;
  // Checked here so that a player short of coins gets a message and no request is sent. Having
  // exactly the price is enough.
  if (eventData->eventCoinCount < eventData->eventPrice) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_EVENT_MISSION_NOT_ENOUGH_EVENT_COIN", CoinName()));
    return;
  }
  Send(MissionEventData::RequestType::BuyWithCoins);
}

void UIEventMission::OnClickPurchaseRuby() {
  if (!eventData) return;
  const int ruby = GameData::Get().ruby;
  if (ruby < eventData->rubyPrice) {
    // Closes the menu, if there is one, and the event popup before the lobby goes to the shop.
    const auto goShop = [] {
      if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->Close();
      UIPopupEvent::Instance()->Close();
      Lobby::Instance()->GoShop("RUBY");
    };
    UISystemPopup::Instance()->Open(
        TextDataManager::GetText("TEXT_NOT_ENOUGH_CURRENCY_RUBY", int64_t{eventData->rubyPrice} - ruby), {},
        {this, goShop});
    return;
  }
  const std::string boxName =
      TextDataManager::GetText(Format("POPUP_EVENT_MISSION_REWARD_BOX_NAME_{0}", eventData->box));
  // Rubies are spent only after this confirmation, while coins are spent without one. The event
  // may be gone by the time the player answers; Send tests eventData again for that.
  UISystemPopup::Instance()->Open(TextDataManager::GetText("UI_SHOP_CARD_PURCHASE_CONFIRM", eventData->rubyPrice,
                                                           UIUtil::GetCurrencyText("RUBY"), boxName),
                                  {}, {this, [this] { Send(MissionEventData::RequestType::BuyWithRubies); }});
}

void UIEventMission::Send(MissionEventData::RequestType type) {
  if (!eventData) return;
  WebServer::Instance()->SendEvent(eventData->CreateSendEventPacket(type), {this, &UIEventMission::OnCompleteSendEvent},
                                   true);
}

void UIEventMission::OnCompleteSendEvent() {
  // Holds on to the event the request was made for, so it outlives any replacement of eventData
  // while the box popup is opened with it.
  const std::shared_ptr<MissionEventData> shown = eventData;
  if (shown) UIPopupOpenBox::Instance()->OpenMissionEventBox(*shown, GameData::Get().openBoxResultDatas);
  Lobby::Instance()->RefreshMenuDatas();
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->RefreshBadges();
  RefreshData();
  const Ref<UIPopupEvent> popup = UIPopupEvent::Instance();
  // If the answer ended the event, RefreshData has only cleared the groups and returned, so the
  // popup is opened anew in place of this page. The tab is refreshed in either case.
  if (!GameData::Get().GetEventData<MissionEventData>(eventID)) popup->Open("");
  popup->RefreshEventTab(eventID);
}

}  // namespace tambrel
