#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class BoxCollider;
class Grid;
class Image;
class Label;
class ScrollView;
class UICustomGrid;
class UITimer;
struct ThemaRunHistoryData;

// One finished term of the thema run: its thema, how long ago it ended, the place, the best and the reward.
class UIContentThemaHistory final : public Component {
  COMPONENT(UIContentThemaHistory, Component);

 public:
  void RefreshData(std::shared_ptr<ThemaRunHistoryData> history, int index);
  void Disable() { SetActive(false); }

  void OnStart() override;

 private:
  void OnClickReceive();
  void OnReceived();

  Ref<Image> sprThemaIcon, sprBackground, sprRewardBackground;
  Ref<Label> lblTitle;
  Ref<UITimer> uiTimerAgo;
  Ref<Label> lblMyRank, lblBestScore;
  // Experience, gold, guild experience and guild coins.
  std::vector<Ref<Node>> rewardGroups;
  std::vector<Ref<Label>> rewardLabels;
  std::vector<Ref<Image>> rewardIcons;
  Ref<Grid> rewardGrid;
  Ref<UICustomButton> btnReceive;
  Ref<Image> sprReceive;

  std::shared_ptr<ThemaRunHistoryData> historyData;
  std::string historyId;
  bool isReceptible = false;
};

// The player's finished terms of the thema run, the latest first, each with its reward to collect.
class UIPopupThemaHistory final : public UIPopupBase {
  COMPONENT(UIPopupThemaHistory, UIPopupBase);

 public:
  static Ref<UIPopupThemaHistory> Instance() { return WindowInstance<UIPopupThemaHistory>(); }

  void Open();
  void RefreshHistory();

  void OnDestroy() override;

 private:
  Task FillProcess();

  Ref<Label> lblTitle, lblDesc, lblNoContents, lblThemaRun, lblMyRank, lblBestScore;
  Ref<Node> objNoContents;
  Ref<ScrollView> scrollView;
  Ref<UICustomGrid> grid;
  Ref<UIContentThemaHistory> historySrc;
  TaskSlot filling{this};

  std::vector<Ref<UIContentThemaHistory>> histories;
  bool isFirst = true;
};

}  // namespace tambrel
