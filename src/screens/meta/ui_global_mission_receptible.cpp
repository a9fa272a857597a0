/*
 * Shows a banner for claimable missions: Open picks the first mission of the first non-empty
 * group, counts the rest and starts the slide. One task slot, moving, runs the appearance, the
 * wait and the disappearance in turn, and Close stops it. The button leads to the popup that fits
 * the group stored in noticeType. Each way out goes through Close, which also empties the mission
 * manager's groups and lets the next Open through.
 */
#include "screens/meta/ui_global_mission_receptible.h"

#include "core/app/math_datas.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/meta/ui_popup_mission.h"

namespace tambrel {
namespace {

// The groups in the order in which they are named.
constexpr const char* kGroupOrder[] = {MissionManager::EVENT_MISSION, MissionManager::MISSION,
                                       MissionManager::ACHIEVEMENT};
// The banner rests at 0 and slides in from this far above.
constexpr float kHiddenY = 100;
constexpr float kRowY = 5.6f;
constexpr float kIconGap = 40;
constexpr float kButtonGap = 32;

}  // namespace

DEFINE_COMPONENT(UIGlobalMissionReceptible) { FIELDS(banner, lblText, btnMission, uiMissionIcon, uiFaceIcon); }

void UIGlobalMissionReceptible::OnStart() {
  Base::OnStart();
  btnMission->SetDelegateOnClick({this, &UIGlobalMissionReceptible::OnClickMission});
}

void UIGlobalMissionReceptible::OnDestroy() {
  firstMissionData.reset();
  Base::OnDestroy();
}

void UIGlobalMissionReceptible::Open(const TextMap<MissionList>& missionDatas) {
  // Must come first: a second call while the banner shows would otherwise replace the mission that
  // the button acts on.
  if (isOpened) return;
  firstMissionData.reset();
  isOpened = true;
  Base::Open();

  int count = 0;
  for (const char* group : kGroupOrder) {
    const MissionList* missions = missionDatas.Find(group);
    if (!missions || missions->empty()) continue;
    // The title, the icon and the button's target come from this one mission, so the order of the
    // groups decides which is named. With 2 event missions and 3 achievements the first event
    // mission is named and count ends at 5, giving "4" more.
    if (!firstMissionData) {
      noticeType = group;
      firstMissionData = missions->front();
    }
    count += static_cast<int>(missions->size());
  }
  // Close also resets isOpened and clears the groups that missionDatas may refer to, so nothing
  // here may read them afterwards.
  if (count == 0 || !firstMissionData || firstMissionData->GetMissionTitle().empty()) return Close();

  RefreshIcon();
  const std::string title = firstMissionData->GetMissionTitle();
  lblText->SetText(count > 1 ? TextDataManager::GetText("UI_MISSION_RECEPTIBLE_MANY", title, std::to_string(count - 1))
                             : TextDataManager::GetText("UI_MISSION_RECEPTIBLE_ONE", title));
  // Needs the final text, since the positions follow from its width.
  RefreshLayout();
  moving.Restart(AppearProcess());
}

void UIGlobalMissionReceptible::RefreshIcon() {
  // A mission without an icon of its own uses a face image instead, and exactly one of the two
  // nodes is active.
  const bool isFace = firstMissionData->missionIcon.empty();
  uiMissionIcon->GetNode().SetActive(!isFace);
  uiFaceIcon->GetNode().SetActive(isFace);
  if (!isFace) return uiMissionIcon->SetSprite(firstMissionData->missionIcon);
  // With both names empty the face image keeps the texture it has.
  if (!firstMissionData->faceIcon.empty()) {
    uiFaceIcon->texture = ResourceManager::GetFaceImage(firstMissionData->faceIcon);
  }
}

// The icon keeps to the text's left and the button to its right, whatever the text's width.
void UIGlobalMissionReceptible::RefreshLayout() {
  // Integer division keeps the half width whole: a text 201 wide gives 100, so the icon sits at x
  // = -140 and the button at x = 132.
  const float half = static_cast<float>(static_cast<int>(lblText->Width()) / 2);
  const Vec3 iconAt{-half - kIconGap, kRowY, 0};
  uiMissionIcon->GetNode().SetLocalPosition(iconAt);
  uiFaceIcon->GetNode().SetLocalPosition(iconAt);
  btnMission->GetNode().SetLocalPosition({half + kButtonGap, kRowY, 0});
}

Task UIGlobalMissionReceptible::AppearProcess() {
  const float startTime = Time::Now();
  while (Time::Now() - startTime <= NOTICE_APPEAR_SEC) {
    banner->SetLocalPosition(0, MathDatas::easeOut(Time::Now() - startTime, kHiddenY, -kHiddenY, 1, NOTICE_APPEAR_SEC));
    co_await NextFrame();
  }
  // The last frame of the loop can fall short of the full time, so the resting place is set
  // exactly.
  banner->SetLocalPosition(0, 0);
  co_await Seconds(NOTICE_WAIT_SEC);
  // Puts the next phase into the same slot, so that Close can stop whichever phase is running. It
  // has to stay the last step of this task.
  moving.Restart(DisappearProcess());
}

Task UIGlobalMissionReceptible::DisappearProcess() {
  const float startTime = Time::Now();
  while (Time::Now() - startTime <= NOTICE_APPEAR_SEC) {
    banner->SetLocalPosition(0, MathDatas::easeOut(Time::Now() - startTime, 0, kHiddenY, 1, NOTICE_APPEAR_SEC));
    co_await NextFrame();
  }
  // Follows the slide without waiting for a frame, so the banner is back at its resting place as
  // the window closes.
  banner->SetLocalPosition(0, 0);
  Close();
}

void UIGlobalMissionReceptible::OnClickMission() {
  // This copy keeps the mission alive while another popup opens.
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
      // Several events can carry missions, so the mission's type picks the right one. The first
      // match opens and ends the search; with no match the banner just closes.
      if (!missionEvent || missionEvent->missionType != first->type) continue;
      UIPopupEvent::Instance()->Open(missionEvent->eventId);
      break;
    }
  }
  Close();
}

void UIGlobalMissionReceptible::Close() {
  // Keeps a pending slide or wait from running on after the window has closed.
  moving.Stop();
  Base::Close();
  isOpened = false;
  MissionManager::Instance()->ClearReceptibleMissionDatas();
}

}  // namespace tambrel
