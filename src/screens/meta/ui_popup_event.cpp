/*
 * Builds a column of tabs from the events that are not shop events and from the server's notices,
 * and shows the chosen tab's page. Open hides the pages and starts a task that collects the data,
 * grows the pool of tabs, waits a frame, places the tabs and opens the first page. Events come
 * before notices in the column. Clicks on tabs come back through OnOpenEvent and OnOpenNotice,
 * which hide the old page, open the new one and refresh the tabs.
 */
#include "screens/meta/ui_popup_event.h"

#include <algorithm>
#include <cmath>

#include "core/resources/text_data_manager.h"
#include "core/web/state/event_data.h"
#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "records/tables/parsing.h"
#include "screens/meta/ui_content_event.h"
#include "screens/meta/ui_event_attendance.h"
#include "screens/meta/ui_event_curtain.h"
#include "screens/meta/ui_event_image.h"
#include "screens/meta/ui_event_mission.h"

namespace tambrel {
namespace {

// Tabs are first put this far apart, and then by their names' heights with this much room between.
constexpr float kTabStep = 50;
constexpr float kTabGap = 18;
// The column's backing reaches this far below the last tab's middle.
constexpr float kColumnEnd = 25;

}  // namespace

DEFINE_COMPONENT(UIPopupEvent) {
  FIELDS(lblTitle, uiScrollView, sprEventTabBackground, uiEventSrc, uiEvents, uiEventImage, uiEventAttendance,
         uiEventMission, uiEventCurtain);
}

void UIPopupEvent::OnDestroy() {
  Base::OnDestroy();
  uiEvents.clear();
}

void UIPopupEvent::Open(const std::string& openOption) {
  Base::Open();
  // Kept in a member because OpenFirstPage reads it only after the tabs are built, a frame after
  // this method has returned.
  option = openOption;
  GameData::Get().isShowNoticeAtLogin = false;
  lblTitle->SetText(TextDataManager::GetText("POPUP_EVENT_TITLE"));
  DisableAll();
  tabBuilding.Restart(RefreshTabProcess());
  uiScrollView->ResetPosition();
}

void UIPopupEvent::Close() {
  Base::Close();
  DisableAll();
}

void UIPopupEvent::DisableAll() {
  if (uiEventImage) uiEventImage->Disable();
  if (uiEventAttendance) uiEventAttendance->Disable();
  if (uiEventMission) uiEventMission->Disable();
  if (uiEventCurtain) uiEventCurtain->Disable();
}

// An empty id hides the pages and leaves the tabs alone. An id that is unknown, or that has no
// page here, opens nothing but still goes to the tabs.
void UIPopupEvent::OnOpenEvent(const std::string& eventId) {
  DisableAll();
  if (eventId.empty()) return;
  if (GameData::Get().GetEventData(eventId)) {
    // The attendance id must match whole, while a mission event only has to contain its marker.
    // Mission ids can therefore differ in the rest, and the page is told which one to show.
    if (eventId == EventData::EVT_ATTENDANCE) {
      uiEventAttendance->Open();
    } else if (Contains(eventId, EventData::EVT_MISSIONREWARD)) {
      uiEventMission->Open(eventId);
    }
  }
  RefreshEventTab(eventId);
}

void UIPopupEvent::OnOpenNotice(const P_NoticeData& notice) {
  DisableAll();
  uiEventImage->Open(notice);
  RefreshEventTab(notice.id);
}

void UIPopupEvent::RefreshEventTab(const std::string& id) {
  for (const Ref<UIContentEvent>& tab : uiEvents) {
    // The pool may hold more tabs than there is data for; the inactive ones are passed over.
    if (!tab->GetNode().IsActiveSelf()) continue;
    tab->RefreshToggle(id);
    tab->RefreshBadge();
  }
}

void UIPopupEvent::CollectTabDatas() {
  _eventDatas.clear();
  for (const auto& [id, event] : GameData::Get().eventDataDic) {
    if (event && !event->isShopEvent) _eventDatas.push_back(event);
  }
  _imageEventDatas = GameData::Get().eventNotices;
  // The order arrives as text and is compared as a number, highest first: "10" goes before "9".
  // Notices of equal order keep the sequence in which they came.
  std::ranges::stable_sort(_imageEventDatas, [](const P_NoticeData& a, const P_NoticeData& b) {
    return Util::ParseInt(a.order) > Util::ParseInt(b.order);
  });
}

Task UIPopupEvent::RefreshTabProcess() {
  uiEventSrc->GetNode().SetActive(false);
  CollectTabDatas();
  const int tabCount = static_cast<int>(_eventDatas.size() + _imageEventDatas.size());
  if (tabCount == 0) {
    // Tabs of an earlier opening would name what has gone.
    for (const Ref<UIContentEvent>& tab : uiEvents) tab->Disable();
    sprEventTabBackground->GetNode().SetActive(false);
    co_return;
  }
  Node& source = uiEventSrc->GetNode();
  // The pool only grows, and tabs of earlier openings are used again. With three tabs made and
  // five needed, copies 3 and 4 are added at heights -150 and -200.
  while (std::ssize(uiEvents) < tabCount) {
    const int index = static_cast<int>(uiEvents.size());
    const Ref<Node> copy = source.Clone(source.Parent(), true);
    copy->SetLocalPosition(0, -kTabStep * static_cast<float>(index));
    copy->SetLocalScale(1, 1, 1);
    copy->SetName(Format("UIContentEvent(Event) {0}", index));
    uiEvents.push_back(copy->GetComponent<UIContentEvent>());
  }
  co_await NextFrame();
  PlaceTabs(tabCount);
  OpenFirstPage();
}

void UIPopupEvent::PlaceTabs(int tabCount) {
  const int eventCount = static_cast<int>(_eventDatas.size());
  for (int i = 0; i < std::ssize(uiEvents); ++i) {
    UIContentEvent& tab = *uiEvents[i];
    // With two events and three notices, tabs 0 and 1 take the events, tabs 2 to 4 take notices 0
    // to 2, and any further tab is disabled.
    if (i < eventCount) {
      tab.RefreshData(_eventDatas[i], {this, &UIPopupEvent::OnOpenEvent});
    } else if (i < tabCount) {
      tab.RefreshData(_imageEventDatas[i - eventCount], {this, &UIPopupEvent::OnOpenNotice});
    } else {
      tab.Disable();
    }
  }
  // Runs after the tabs have their data, since the spacing depends on the name labels. Each tab
  // hangs from the one above, so the order must be top to bottom. Names 20 and 44 high put the two
  // tabs 44 + 18 = 62 apart.
  for (int i = 1; i < tabCount; ++i) {
    Node& previous = uiEvents[i - 1]->GetNode();
    const float room = std::max(uiEvents[i - 1]->NameLabel()->Height(), uiEvents[i]->NameLabel()->Height()) + kTabGap;
    const Vec3 above = previous.LocalPosition();
    uiEvents[i]->GetNode().SetLocalPosition(above.x, above.y - room, above.z);
  }
  // Tabs go down into negative y, so the sign is turned: a last tab at -150 gives a backing of 150
  // + 25 = 175. The caller has already returned for zero tabs, so the index is valid.
  const float depth = -uiEvents[tabCount - 1]->GetNode().LocalPosition().y;
  sprEventTabBackground->GetNode().SetActive(true);
  sprEventTabBackground->SetWidth(std::round(depth) + kColumnEnd);
}

void UIPopupEvent::OpenFirstPage() {
  if (!option.empty()) {
    // Events are searched before notices, so an event wins if both carry the id.
    const auto event = std::ranges::find_if(_eventDatas, [&](const auto& each) { return each->eventId == option; });
    if (event != _eventDatas.end()) return OnOpenEvent((*event)->eventId);
    const auto notice = std::ranges::find_if(_imageEventDatas, [&](const auto& each) { return each.id == option; });
    if (notice != _imageEventDatas.end()) return OnOpenNotice(*notice);
  }
  if (!_eventDatas.empty()) return OnOpenEvent(_eventDatas.front()->eventId);
  if (!_imageEventDatas.empty()) OnOpenNotice(_imageEventDatas.front());
}

}  // namespace tambrel
