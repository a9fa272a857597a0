#include "screens/meta/ui_global_mission_receptible.h"

#include <algorithm>

#include "app/math_datas.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen_anchor.h"
#include "engine/widgets/texture_image.h"
#include "resources/resource_manager.h"
#include "resources/text_data_manager.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/meta/ui_popup_mission.h"
#include "ui/widgets/toast_place.h"
#include "web/state/game_data.h"
#include "web/state/mission_event_data.h"
#include "web/state/mission_manager.h"

namespace tambrel {
namespace {

// The groups in the order in which they are named.
constexpr const char* kGroupOrder[] = {MissionManager::EVENT_MISSION, MissionManager::MISSION,
                                       MissionManager::ACHIEVEMENT};
// The banner's travel: it rests at 0 and hides this far above.
constexpr float kHiddenY = 100;
constexpr float kRowY = 5.6f;
constexpr float kIconGap = 40;
constexpr float kButtonGap = 32;
// The dark plate reaches this far beyond the text on either side, and a toast below keeps this far inside the edges.
constexpr float kPlateBeyondText = 88;
constexpr float kEdgeMargin = 16;
// How far below its centre the banner is out of sight when it rises from the bottom.
constexpr float kHiddenBelow = 84;

// Whether the place is the lobby's home screen's own, or none. Opened over a screen of the lobby with a place of its
// own, as on the way back from a stage, the banner rises there from the bottom: the band under the top bar would
// cover that screen's title and counters.
bool IsLobbysOwnPlace(const ToastPlace* place) {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (!place || !lobby) return true;
  const Node& home = lobby->GetUILobby()->GetNode();
  const Node& node = place->GetNode();
  return &node == &home || node.Parent().Get() == &home;
}

}  // namespace

DEFINE_COMPONENT(UIGlobalMissionReceptible) { FIELDS(banner, lblText, btnMission, uiMissionIcon, uiFaceIcon); }

void UIGlobalMissionReceptible::OnStart() {
  Base::OnStart();
  btnMission->SetDelegateOnClick({this, &UIGlobalMissionReceptible::OnClickMission});
}

void UIGlobalMissionReceptible::Update() {
  Base::Update();
  if (!isOpened || isLeaving) return;
  // Its band is the lobby's own: a screen over the lobby that gives toasts no place has its title, tabs and buttons
  // both there and where toasts usually go, so the toast goes early, as it goes when its time is up. The mission
  // button's badge still says what it said.
  const ToastPlace* place = ToastPlace::Current();
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->GetMenuState() != Lobby::MenuState::Lobby && (!place || (hasBand && place == bandPlace))) {
    isLeaving = true;
    moving.Restart(DisappearProcess());
    return;
  }
  if (place != shownPlace) FollowToastPlace();
}

void UIGlobalMissionReceptible::OnDestroy() {
  firstMissionData.reset();
  Base::OnDestroy();
}

void UIGlobalMissionReceptible::Open(const TextMap<MissionList>& missionDatas) {
  if (isOpened) return;
  firstMissionData.reset();
  isOpened = true;
  Base::Open();

  int count = 0;
  for (const char* group : kGroupOrder) {
    const MissionList* missions = missionDatas.Find(group);
    if (!missions || missions->empty()) continue;
    if (!firstMissionData) {
      noticeType = group;
      firstMissionData = missions->front();
    }
    count += static_cast<int>(missions->size());
  }
  if (count == 0 || !firstMissionData || firstMissionData->GetMissionTitle().empty()) return Close();

  if (!anchor) {
    anchor = GetNode().GetComponentInChildren<ScreenAnchor>();
    bandSide = anchor->side;
    bandArea = anchor->area;
    bandOffset = anchor->offset;
  }
  bandPlace = ToastPlace::Current();
  hasBand = IsLobbysOwnPlace(bandPlace);
  isLeaving = false;
  RefreshIcon();
  const std::string title = firstMissionData->GetMissionTitle();
  lblText->SetText(count > 1 ? TextDataManager::GetText("UI_MISSION_RECEPTIBLE_MANY", title, std::to_string(count - 1))
                             : TextDataManager::GetText("UI_MISSION_RECEPTIBLE_ONE", title));
  RefreshLayout();
  FollowToastPlace();
  moving.Restart(AppearProcess());
}

void UIGlobalMissionReceptible::RefreshIcon() {
  const bool isFace = firstMissionData->missionIcon.empty();
  uiMissionIcon->GetNode().SetActive(!isFace);
  uiFaceIcon->GetNode().SetActive(isFace);
  if (!isFace) return uiMissionIcon->SetSprite(firstMissionData->missionIcon);
  if (!firstMissionData->faceIcon.empty()) {
    uiFaceIcon->texture = ResourceManager::GetFaceImage(firstMissionData->faceIcon);
  }
}

// The icon keeps to the text's left and the button to its right, whatever the text's width.
void UIGlobalMissionReceptible::RefreshLayout() {
  const float half = static_cast<float>(static_cast<int>(lblText->Width()) / 2);
  const Vec3 iconAt{-half - kIconGap, kRowY, 0};
  uiMissionIcon->GetNode().SetLocalPosition(iconAt);
  uiFaceIcon->GetNode().SetLocalPosition(iconAt);
  btnMission->GetNode().SetLocalPosition({half + kButtonGap, kRowY, 0});
}

void UIGlobalMissionReceptible::FollowToastPlace() {
  shownPlace = ToastPlace::Current();
  if (hasBand && shownPlace == bandPlace) {
    anchor->side = bandSide;
    anchor->area = bandArea;
    anchor->offset = bandOffset;
    hiddenY = kHiddenY;
  } else {
    const ToastPlace usual;
    const ToastPlace& place = shownPlace ? *shownPlace : usual;
    // Kept whole inside the area, however far to a side the place is.
    const Rect area = UiRoot::Area(place.area);
    const float half = lblText->Width() / 2 + kPlateBeyondText;
    const float from = PointAt(area, place.side).x;
    const float x = std::clamp(from + place.offset.x, area.min.x + half + kEdgeMargin,
                               std::max(area.min.x + half + kEdgeMargin, area.max.x - half - kEdgeMargin));
    anchor->side = place.side;
    anchor->area = place.area;
    anchor->offset = {x - from, place.offset.y};
    hiddenY = -(place.offset.y + kHiddenBelow);
  }
  anchor->Apply();
}

Task UIGlobalMissionReceptible::AppearProcess() {
  const float startTime = Time::Now();
  while (Time::Now() - startTime <= NOTICE_APPEAR_SEC) {
    banner->SetLocalPosition(0, MathDatas::easeOut(Time::Now() - startTime, hiddenY, -hiddenY, 1, NOTICE_APPEAR_SEC));
    co_await NextFrame();
  }
  banner->SetLocalPosition(0, 0);
  co_await Seconds(NOTICE_WAIT_SEC);
  moving.Restart(DisappearProcess());
}

Task UIGlobalMissionReceptible::DisappearProcess() {
  const float startTime = Time::Now();
  while (Time::Now() - startTime <= NOTICE_APPEAR_SEC) {
    banner->SetLocalPosition(0, MathDatas::easeOut(Time::Now() - startTime, 0, hiddenY, 1, NOTICE_APPEAR_SEC));
    co_await NextFrame();
  }
  banner->SetLocalPosition(0, 0);
  Close();
}

void UIGlobalMissionReceptible::OnClickMission() {
  const std::shared_ptr<MissionData> first = firstMissionData;
  if (noticeType == MissionManager::MISSION) {
    const bool hasDaily = MissionManager::Instance()->GetDailyMissionReceptibleCount() > 0;
    UIPopupMission::Instance()->Open(hasDaily ? UIPopupMission::MissionType::DAILY
                                              : UIPopupMission::MissionType::SCROLL);
  } else if (noticeType == MissionManager::ACHIEVEMENT) {
    UIPopupMission::Instance()->Open(UIPopupMission::MissionType::ACHIEVEMENT);
  } else if (noticeType == MissionManager::EVENT_MISSION && first) {
    for (const auto& [key, event] : GameData::Get().eventDataDic) {
      if (key.find("EVT_MISSIONREWARD") == std::string::npos) continue;
      const auto missionEvent = std::dynamic_pointer_cast<MissionEventData>(event);
      if (!missionEvent || missionEvent->missionType != first->type) continue;
      UIPopupEvent::Instance()->Open(missionEvent->eventId);
      break;
    }
  }
  Close();
}

void UIGlobalMissionReceptible::Close() {
  moving.Stop();
  Base::Close();
  isOpened = false;
  MissionManager::Instance()->ClearReceptibleMissionDatas();
}

}  // namespace tambrel
