#pragma once

#include <memory>
#include <vector>

#include "core/web/state/championship_ranking_list_data.h"
#include "records/popup_payload.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class BoxCollider;
class Label;
class ScrollBar;
class Image;
class UIContentChampionshipFriend;
class UICustomButton;
class UIRecycleScroll;
class UISplitTimer;
class UIThemaSetting;
class UIThemaStageWarp;
struct ThemaRunInfoData;

// The thema run's page in the lobby: today's thema, the player's best and what the place pays, the league of fifty,
// the history's badge, the team for this thema and the stage to start from.
class UIThemaPanel final : public UIPanelBase {
  COMPONENT(UIThemaPanel, UIPanelBase);

 public:
  void Open();
  void RefreshThema();
  void RefreshHistory();
  void RefreshRankingList();
  void RefreshQuickSettings();
  void RefreshTextDatas();

  // The run's start, behind the championship's cube transition.
  void OnCompleteChampionshipCubeTransition();
  void OnCompleteSendPlayGame();
  void OnErrorSendPlayGame(const P_Popup& error);
  void HideLoading();
  // The thema run has no single game of its own to start.
  void StartSingleGame() {}

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnClickStart();
  void OnCompleteTimer();
  Task UncoverAfterRefusal();
  Task RefreshRankingContentsProcess();
  void OnRefreshContent(int itemIndex, int dataIndex);

  Ref<UIThemaSetting> uiThemaSetting;
  Ref<UIThemaStageWarp> uiStageWarp;
  Ref<UICustomButton> btnWarpInfo;

  Ref<Node> objGuildReward;
  Ref<Label> lblGuildRewardExp, lblGuildRewardGold, lblGuildRewardGExp, lblGuildRewardGCoin;
  Ref<Node> objReward;
  Ref<Label> lblRewardExp, lblRewardGold;

  Ref<Image> sprThemaIcon;
  Ref<Label> lblThemaName, lblThemaDesc, lblBestScore;

  Ref<Node> objNoScore;
  Ref<Label> lblNoScore1, lblNoScore2;
  Ref<Node> objRankingScroll;
  Ref<UIRecycleScroll> uiRecycleScroll;
  Ref<BoxCollider> boxColliderScroll;
  Ref<ScrollBar> uiScrollBar;
  std::vector<Ref<UIContentChampionshipFriend>> uiChampFriends;
  TaskSlot fillingRows{this};
  TaskSlot awaitingRefusal{this};

  Ref<UICustomButton> btnHelp, btnHistory;
  Ref<Node> objHistoryBadge;
  Ref<Label> lblHistoryCount;

  Ref<Node> objProgress, objPrepare;
  Ref<UISplitTimer> uiTimerBattleStart, uiTimerBattleReady;
  Ref<UICustomButton> btnStart;
  Ref<Node> objCover;

  Ref<Label> lblTitle, lblGroupInfo, lblTodayThema, lblTodayBestScore, lblHistory, lblLeftTime, lblLeftTimeReady,
      lblCalculate, lblGuildInfo;

  std::shared_ptr<ThemaRunInfoData> themaInfoData;
  std::vector<ChampionshipRankingListData> rankingListDatas;
};

}  // namespace tambrel
