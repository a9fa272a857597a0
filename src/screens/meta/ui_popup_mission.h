#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/web/state/mission_data.h"
#include "engine/base/math.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class UIContentMission;
class UIRecycleScroll;
class UITimer;
class Widget;

// A tab of the mission popup. Its look follows whether it is chosen, and its badge counts what can be claimed there.
class UIPopupMissionToggle final : public UICustomToggle {
  COMPONENT(UIPopupMissionToggle, UICustomToggle);

 public:
  void SetToggle(bool on);
  // Hidden below 1.
  void RefreshBadge(int count);

  std::string enableHexColor;
  std::string disableHexColor;
  // These take the tab's colour when it is chosen, and white when not.
  std::vector<Ref<Widget>> colorWhenActiveWidgets;
  // And these the other way round.
  std::vector<Ref<Widget>> whiteWhenActiveWidgets;
  Ref<Label> lblText;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
};

// Lists the daily missions, scrolls and achievements, claims their rewards one by one or all of a tab at once, and
// leads to where a mission is played. A claimed row is rolled shut by a scroll, and unrolled again if it stays.
class UIPopupMission final : public UIPopupBase {
  COMPONENT(UIPopupMission, UIPopupBase);

 public:
  static Ref<UIPopupMission> Instance() { return WindowInstance<UIPopupMission>(); }
  static bool IsOpen();

  // Also the kind of a receive-all request. `DEFAULT` opens the first tab that has something to claim.
  enum class MissionType { DEFAULT, ACHIEVEMENT, DAILY, SCROLL };
  BOOST_DESCRIBE_NESTED_ENUM(MissionType, DEFAULT, ACHIEVEMENT, DAILY, SCROLL)

  static constexpr char DAILY_LINE_COLOR[] = "5A85DBFF";
  static constexpr char SCROLL_LINE_COLOR[] = "9376FC";
  static constexpr char ACHIEVEMENT_LINE_COLOR[] = "D06AE8FF";

  void Open(MissionType type);
  void RefreshDatas(MissionType type);
  void RefreshDatas() { RefreshDatas(missionType); }
  MissionType GetMissionType() const { return missionType; }

  // The rows' calls: after a claim's answer, and when a row bound again to the claimed mission asks to be unrolled.
  void RefreshMissionAfterReceive(Ref<UIContentMission> row);
  void StartScrollOpenAnimation(Ref<UIContentMission> row);
  void HideScrollEvent();

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnClickTab(MissionType type);
  void RefreshTabs();
  void RefreshBadges();
  void RefreshMissions();
  void RefreshTextdatas();
  void OnClickReceiveAll();
  void OnCompleteReceiveAll();
  void OnRefreshContent(int uiIndex, int dataIndex);
  Task FillProcess();
  Task ScrollCloseProcess();
  Task ScrollOpenProcess();
  void PlaceScrollEventAt(const Ref<UIContentMission>& row);

  Ref<Label> lblTitle;
  Ref<Label> lblDailyMissionText, lblScrollMissionText, lblAchievementText;
  Ref<Label> lblDesc;
  Ref<UIPopupMissionToggle> tgDaily, tgScroll, tgAchievement;
  Ref<Image> sprToggleLine;
  Ref<UITimer> uiTimer;
  Ref<Node> noScrollMission;
  Ref<Label> lblNoScrollMission;
  Ref<Node> objScrollEvent;
  Ref<Widget> sprCover;
  Ref<Widget> sprScroll;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentMission>> uiMissions;
  Ref<UICustomButton> btnReceiveAll;
  Ref<Label> lblReceiveAll;

  MissionType missionType = MissionType::DAILY;
  MissionList missionDatas;
  MissionList receptibleMissionDatas;

  Ref<UIContentMission> scrollAnimationMission;
  bool isOpenScroll = false;

  TaskSlot filling{this};
  TaskSlot scrolling{this};
};

}  // namespace tambrel
