/*
 * Lists the missions of one type at a time under three tabs, with badges counting the rewards that
 * wait and a button that collects them together. Opening and tab clicks go through RefreshDatas,
 * which sets missionType and then renews tabs, badges, rows and captions from MissionManager. A
 * task fills the pooled rows a frame later. A single overlay of cover and scroll is laid over one
 * row: it rolls shut after a reward is taken, and rolls open after a fill if
 * StartScrollOpenAnimation asked for it.
 */
#include "screens/meta/ui_popup_mission.h"

#include <utility>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_content_mission.h"
#include "screens/shop/ui_global_open_card.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/scroll_close.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The pool is grown to this many rows whatever the length of the list; OnRefreshContent gives a
// row the mission it has to show.
constexpr int kPoolRows = 10;
// The scroll waits at the row's right end and rolls to its left while the cover grows behind it.
constexpr ScrollCloseShape kRowScrollClose{
    .coverStartWidth = 10, .coverEndWidth = 788, .scrollStartX = 380, .scrollEndX = -390, .scrollY = 6};
// The same roll backwards, at once: the row shows again.
constexpr ScrollCloseShape kRowScrollOpen{.coverStartWidth = 788,
                                          .coverEndWidth = 10,
                                          .scrollStartX = -390,
                                          .scrollEndX = 380,
                                          .scrollY = 6,
                                          .waitSec = 0,
                                          .holdSec = 0};

}  // namespace

DEFINE_COMPONENT(UIPopupMissionToggle) {
  FIELDS(enableHexColor, disableHexColor, colorWhenActiveWidgets, whiteWhenActiveWidgets, lblText, objBadge, lblBadge);
}

// The two groups work in opposite ways. The first takes the enable colour when on and white when
// off; the second is white when on and takes the disable colour when off.
void UIPopupMissionToggle::SetToggle(bool on) {
  UICustomToggle::SetToggle(on);
  const Color white = Util::HexToColor("ffffff");
  for (const Ref<Widget>& widget : colorWhenActiveWidgets) {
    widget->color = on ? Util::HexToColor(enableHexColor) : white;
  }
  for (const Ref<Widget>& widget : whiteWhenActiveWidgets) {
    widget->color = on ? white : Util::HexToColor(disableHexColor);
  }
}

void UIPopupMissionToggle::RefreshBadge(int count) {
  // At zero the badge is hidden and its text is left as it was.
  objBadge->SetActive(count >= 1);
  if (count >= 1) lblBadge->SetText(std::to_string(count));
}

DEFINE_COMPONENT(UIPopupMission) {
  FIELDS(lblTitle, lblDailyMissionText, lblScrollMissionText, lblAchievementText, lblDesc, tgDaily, tgScroll,
         tgAchievement, sprToggleLine, uiTimer, noScrollMission, lblNoScrollMission);
  FIELDS(objScrollEvent, sprCover, sprScroll, uiRecycleScroll, uiMissions, btnReceiveAll, lblReceiveAll);
}

// A popup that has not been created yet counts as closed.
bool UIPopupMission::IsOpen() {
  const Ref<UIPopupMission> popup = InstanceSlot<UIPopupMission>();
  return popup && popup->IsActivated();
}

void UIPopupMission::OnStart() {
  Base::OnStart();
  tgDaily->SetDelegateOnClick({this, [this] { OnClickTab(MissionType::DAILY); }});
  tgScroll->SetDelegateOnClick({this, [this] { OnClickTab(MissionType::SCROLL); }});
  tgAchievement->SetDelegateOnClick({this, [this] { OnClickTab(MissionType::ACHIEVEMENT); }});
  btnReceiveAll->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceiveAll->SetDelegateOnClick({this, &UIPopupMission::OnClickReceiveAll});
  objScrollEvent->SetActive(false);
}

void UIPopupMission::OnDestroy() {
  uiMissions.clear();
  missionDatas.clear();
  receptibleMissionDatas.clear();
  Base::OnDestroy();
}

void UIPopupMission::Open(MissionType type) {
  Base::Open();
  // DEFAULT picks the first tab with something to collect, in the order daily, scroll,
  // achievement. Counts of 0, 2 and 5 open the scroll tab, and with nothing to collect the daily
  // one opens. A type that is named is kept even when its tab has no rewards waiting.
  if (type == MissionType::DEFAULT) {
    const Ref<MissionManager> missions = MissionManager::Instance();
    if (missions->GetDailyMissionReceptibleCount() > 0) {
      type = MissionType::DAILY;
    } else if (missions->GetScrollMissionReceptibleCount() > 0) {
      type = MissionType::SCROLL;
    } else if (missions->GetAchievementReceptibleCount() > 0) {
      type = MissionType::ACHIEVEMENT;
    } else {
      type = MissionType::DAILY;
    }
  }
  RefreshDatas(type);
}

void UIPopupMission::OnClickTab(MissionType type) {
  // A click on the tab already shown does not fill the list again.
  if (type == missionType) return;
  RefreshDatas(type);
}

void UIPopupMission::RefreshDatas(MissionType type) {
  // Set before the refreshes, which read it. DEFAULT is never stored here, since the value also
  // goes to the rows and, as a number, to the server.
  missionType = type == MissionType::DEFAULT ? MissionType::DAILY : type;
  RefreshTabs();
  RefreshBadges();
  RefreshMissions();
  RefreshTextdatas();
}

void UIPopupMission::RefreshTabs() {
  // The timer follows the daily missions whichever tab is shown. Its callback asks the server for
  // new mission data and redraws only once the answer has arrived.
  uiTimer->Init(MissionManager::Instance()->dailyMissionLeftSec,
                {this, [this] { WebServer::Instance()->SendRefreshMissionData({this, [this] { RefreshDatas(); }}); }});
  tgDaily->SetToggle(missionType == MissionType::DAILY);
  tgScroll->SetToggle(missionType == MissionType::SCROLL);
  tgAchievement->SetToggle(missionType == MissionType::ACHIEVEMENT);

  // Sets the description and the line colour together, so a tab cannot get one without the other.
  const auto show = [this](std::string_view descKey, std::string_view lineColor) {
    lblDesc->SetText(TextDataManager::GetText(descKey));
    sprToggleLine->color = Util::HexToColor(lineColor);
  };
  switch (missionType) {
    case MissionType::ACHIEVEMENT: return show("POPUP_MISSION_DESC_ACHIEVEMENT", ACHIEVEMENT_LINE_COLOR);
    case MissionType::SCROLL: return show("POPUP_MISSION_DESC_SCROLL", SCROLL_LINE_COLOR);
    default: return show("POPUP_MISSION_DESC_DAILY", DAILY_LINE_COLOR);
  }
}

void UIPopupMission::RefreshBadges() {
  const Ref<MissionManager> missions = MissionManager::Instance();
  tgDaily->RefreshBadge(missions->GetDailyMissionReceptibleCount());
  tgScroll->RefreshBadge(missions->GetScrollMissionReceptibleCount());
  tgAchievement->RefreshBadge(missions->GetAchievementReceptibleCount());
}

void UIPopupMission::RefreshMissions() {
  const Ref<MissionManager> missions = MissionManager::Instance();
  switch (missionType) {
    case MissionType::ACHIEVEMENT: missionDatas = missions->GetAchievementDatas(); break;
    case MissionType::SCROLL: missionDatas = missions->GetScrollMissionDatas(); break;
    default: missionDatas = missions->GetDailyMissionDatas(); break;
  }
  const bool isEmpty = missionDatas.empty();
  noScrollMission->SetActive(isEmpty);
  uiRecycleScroll->SetActive(!isEmpty);
  // With no missions, a fill still waiting from the tab before must not go on to set up the hidden
  // list. The overlay goes too, as there is no row for it to cover.
  if (isEmpty) {
    filling.Stop();
    objScrollEvent->SetActive(false);
    return;
  }
  filling.Restart(FillProcess());
}

Task UIPopupMission::FillProcess() {
  GrowPool(uiMissions, kPoolRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(missionDatas.size()), {this, &UIPopupMission::OnRefreshContent});
  // Comes after Init, so that the rows are set up before the overlay is placed on one of them.
  if (isOpenScroll) scrolling.Restart(ScrollOpenProcess());
}

void UIPopupMission::OnRefreshContent(int uiIndex, int dataIndex) {
  // An index outside the current list leaves the row untouched.
  if (dataIndex < 0 || dataIndex >= std::ssize(missionDatas)) return;
  uiRecycleScroll->GetContent<UIContentMission>(uiIndex)->RefreshData(missionType, missionDatas[dataIndex]);
}

void UIPopupMission::RefreshTextdatas() {
  SetCaptions({{lblTitle, "POPUP_MISSION_TITLE"},
               {lblDailyMissionText, "POPUP_MISSION_DAILY_MISSION"},
               {lblScrollMissionText, "POPUP_MISSION_SCROLL_MISSION"},
               {lblAchievementText, "POPUP_MISSION_ACHIEVMENT"},
               {lblNoScrollMission, "POPUP_MISSION_NO_SCROLL_MISSION"},
               {lblReceiveAll, "POPUP_MISSION_RECEIVE_ALL"}});
}

void UIPopupMission::OnClickReceiveAll() {
  // Only missions of the tab being shown are considered. The list is a member, so the finds of the
  // last click are cleared first.
  receptibleMissionDatas.clear();
  for (const auto& mission : missionDatas) {
    if (mission->IsReceptible()) receptibleMissionDatas.push_back(mission);
  }
  if (receptibleMissionDatas.empty()) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_MISSION_FAIL_RECEIVE_ALL"));
  }
  // all_of is true for an empty list, so the check for emptiness has to come first to give the
  // right message. One reward that is not a costume is enough to send the request: three costumes
  // and one other pass.
  if (std::ranges::all_of(receptibleMissionDatas, &MissionData::IsCostumeReward)) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_MISSION_FAIL_RECEIVE_ALL_CONTAIN_COSTUME"));
  }
  // The server is sent the mission type, not the list gathered above.
  WebServer::Instance()->SendReceiveAllReward(static_cast<int>(missionType),
                                              {this, &UIPopupMission::OnCompleteReceiveAll});
}

void UIPopupMission::OnCompleteReceiveAll() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  RefreshDatas();
  // Each display is started from the callback of the one before: currency, then newly acquired
  // missions, then cards, if there are any. The callbacks capture nothing, so they do not depend
  // on this popup still existing.
  UIGlobalCurrency::Instance()->Open([] {
    MissionManager::Instance()->CheckAcquireMissionDisaplay([] {
      const auto& cards = GameData::Get().openBoxResultDatas;
      if (!cards.empty()) UIGlobalOpenCard::Instance()->Open(cards, nullptr, true, {});
    });
  });
}

void UIPopupMission::RefreshMissionAfterReceive(Ref<UIContentMission> row) {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  scrollAnimationMission = std::move(row);
  // Cleared so that the fill at the end of ScrollCloseProcess does not go on to play the opening
  // roll.
  isOpenScroll = false;
  scrolling.Restart(ScrollCloseProcess());
}

// Only notes the row and the wish; the roll itself starts at the end of the next FillProcess.
void UIPopupMission::StartScrollOpenAnimation(Ref<UIContentMission> row) {
  isOpenScroll = true;
  scrollAnimationMission = std::move(row);
}

void UIPopupMission::HideScrollEvent() { objScrollEvent->SetActive(false); }

void UIPopupMission::PlaceScrollEventAt(const Ref<UIContentMission>& row) {
  objScrollEvent->SetActive(true);
  // The world position is used, so the overlay and the row need not share a parent. Without a row
  // the overlay appears where it last stood.
  if (row) objScrollEvent->SetWorldPosition(row->GetNode().WorldPosition());
}

Task UIPopupMission::ScrollCloseProcess() {
  PlaceScrollEventAt(scrollAnimationMission);
  co_await PlayScrollClose(sprCover, Ref<Node>(&sprScroll->GetNode()), kRowScrollClose);
  // The rows are renewed only after the roll has ended, so the old content stays in place while
  // the cover grows over it.
  RefreshMissions();
  RefreshBadges();
}

Task UIPopupMission::ScrollOpenProcess() {
  PlaceScrollEventAt(scrollAnimationMission);
  // The closing animation with its ends swapped: the cover shrinks from 788 to 10 while the scroll
  // moves from -390 to 380.
  co_await PlayScrollClose(sprCover, Ref<Node>(&sprScroll->GetNode()), kRowScrollOpen);
  objScrollEvent->SetActive(false);
  // The request is used up, so later fills do not play the roll again.
  isOpenScroll = false;
}

}  // namespace tambrel
