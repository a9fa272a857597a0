#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "screens/lobby/lobby.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class UICustomGrid;
class UIPlayMovie;
class UIPracticeMission;
class UIPracticeNpc;
class UIPracticeTab;
struct PracticeData;
struct PracticeDetailData;

// The stages of the kind of practice that the lobby's state names: a column of tabs, the chosen stage's movie,
// missions and coach, and its start. A sideways drag changes the kind; the blocks fly out and in again.
class UIPracticeHurdlePanel : public UIPanelBase {
  COMPONENT(UIPracticeHurdlePanel, UIPanelBase);

 public:
  void Open(bool isAnimation);
  void RefreshPanel() override;
  // The lobby has already changed its state, which the panel reads when the blocks come back.
  void StartAnimationDisappearToLeft(Lobby::MenuState next);
  void StartAnimationDisappearToRight(Lobby::MenuState next);

  void OnStart() override;

 private:
  // The list and title of the lobby's state; another state keeps them.
  void LoadList();
  void Select(int index);
  void RefreshAll(bool withSound);
  void RefreshTabs(bool reposition);
  void RefreshMovie();
  void RefreshMissions();
  void RefreshNpc(bool withSound);
  void OnClickPracticeTab(int index);
  void OnClickPlay();
  void RequestPlay();
  void PlaceBlocksAtRest();
  Task RefreshTabsProcess(bool reposition);
  Task AppearProcess(bool withNPC);
  Task DisappearProcess(bool toLeft);

  Ref<Label> lblTitle;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  std::vector<Ref<UIPracticeTab>> uiPracticeTabs;
  Ref<Label> lblMovie;
  Ref<UIPlayMovie> uiPlayMovie;
  Ref<Label> lblMission;
  Ref<Image> sprMission;
  Ref<Label> lblMissionName;
  std::vector<Ref<UIPracticeMission>> uiMissions;
  Ref<UIPracticeNpc> uiPracticeNpc;
  Ref<UICustomButton> btnPlay;
  Ref<Label> lblPlay;
  Ref<Label> lblDailyGold;

  int nowTabIndex = 0;
  std::vector<std::shared_ptr<PracticeData>> practiceDatas;
  const PracticeDetailData* practiceDetailData = nullptr;
  PlaySetting playSetting;
  std::string titleKey;

  Ref<Node> objLeft;
  Ref<Node> objRight;
  Ref<Node> objTop;
  Ref<Node> objBottom;
  Ref<Node> objNPC;
  Ref<Node> objBubble;

  TaskSlot tabRefresh{this};
  TaskSlot motion{this};
};

}  // namespace tambrel
