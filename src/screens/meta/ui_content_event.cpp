/*
 * Shows one tab that stands for either an event or a notice, and keeps its badge current. Each
 * RefreshData overload stores one source and clears the other, so the remaining methods tell the
 * kind of tab by which one is held. A click runs the opener that came with the data, marks the id
 * as confirmed and then refreshes the lobby, the menu and this badge.
 */
#include "screens/meta/ui_content_event.h"

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/event_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// The names keep clear of the badge when it shows.
constexpr float kNameBesideBadge = -60;
constexpr float kNameAlone = -88;
constexpr float kLineOverName = 4;

}  // namespace

DEFINE_COMPONENT(UIContentEvent) { FIELDS(btnEvent, sprLine, lblName, lblName2, objBadge, lblBadge); }

void UIContentEvent::OnStart() {
  btnEvent->SetDelegateOnClick({this, &UIContentEvent::OnClick});
  btnEvent->SetButtonPressedScale(0);
}

void UIContentEvent::RefreshData(const std::shared_ptr<EventData>& event, OnOpenEvent onOpen) {
  eventData = event;
  noticeData.reset();
  onOpenEvent = std::move(onOpen);
  onOpenNotice = {};
  // The event must not be null. Its id is part of the text key, so an id of E5 looks up
  // POPUP_EVENT_TAB_NAME_E5.
  Show(TextDataManager::GetText(Format("POPUP_EVENT_TAB_NAME_{0}", event->eventId)));
  RefreshBadge();
}

void UIContentEvent::RefreshData(const P_NoticeData& notice, OnOpenNotice onOpen) {
  noticeData = notice;
  eventData.reset();
  onOpenNotice = std::move(onOpen);
  onOpenEvent = {};
  Show(notice.name);
  objBadge->SetActive(false);
  RefreshBadge();
}

void UIContentEvent::Show(const std::string& name) {
  GetNode().SetActive(true);
  lblName->SetText(name);
  // Both labels carry the same name because RefreshToggle shows just one of them: lblName on the
  // chosen tab, lblName2 otherwise.
  lblName2->SetText(name);
  sprLine->SetWidth(lblName->Height() + kLineOverName);
  // An empty id matches no tab, so a refilled tab starts out unchosen until RefreshToggle is
  // called with its id.
  RefreshToggle("");
}

std::string UIContentEvent::Id() const {
  if (eventData) return eventData->eventId;
  return noticeData ? noticeData->id : std::string();
}

void UIContentEvent::RefreshToggle(const std::string& id) {
  // The empty check matters for a tab without data: its own Id is empty too and would otherwise
  // match.
  const bool isOn = !id.empty() && Id() == id;
  sprLine->SetActive(isOn);
  lblName->SetActive(isOn);
  lblName2->SetActive(!isOn);
}

// Starts from a hidden badge and shows it again only for a reason. Attendance and mission reward
// events show a count of what can be claimed, so confirming them by a click does not change their
// badge; notices and other events show N until confirmed.
void UIContentEvent::RefreshBadge() {
  objBadge->SetActive(false);
  if (noticeData) {
    if (!GameOptions::IsConfirmNotice(noticeData->id)) SetBadge("N");
  } else if (eventData) {
    const std::string& id = eventData->eventId;
    if (id == EventData::EVT_ATTENDANCE) {
      if (const int count = GameData::Get().GetAttendanceEventReceptibleCount(); count > 0) {
        SetBadge(std::to_string(count));
      }
    } else if (Contains(id, EventData::EVT_MISSIONREWARD)) {
      // The id alone does not prove the type. If the cast fails, the count is 0 and the badge
      // stays hidden.
      const auto event = std::dynamic_pointer_cast<MissionEventData>(eventData);
      if (const int count = event ? event->GetReceptibleMissionCount() : 0; count > 0) {
        SetBadge(std::to_string(count));
      }
    } else if (!GameOptions::IsConfirmNotice(id)) {
      SetBadge("N");
    }
  }
  // This has to follow the branches above, since the position depends on whether one of them
  // showed the badge.
  const float x = objBadge->IsActiveSelf() ? kNameBesideBadge : kNameAlone;
  lblName->GetNode().SetLocalPosition(x, 0, 0);
  lblName2->GetNode().SetLocalPosition(x, 0, 0);
}

void UIContentEvent::SetBadge(const std::string& text) {
  objBadge->SetActive(true);
  lblBadge->SetText(text);
}

void UIContentEvent::Disable() { GetNode().SetActive(false); }

void UIContentEvent::OnClick() {
  // Taken before the opener runs, so the id confirmed below is the clicked one even if the opener
  // refills this tab.
  const std::string id = Id();
  if (eventData) {
    onOpenEvent(id);
  } else if (noticeData) {
    onOpenNotice(*noticeData);
  } else {
    return;
  }
  // Confirmed before the refreshes, because RefreshBadge reads this mark and would still show N
  // without it.
  GameOptions::SetConfirmNotice(id);
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->RefreshBadges();
  RefreshBadge();
}

}  // namespace tambrel
