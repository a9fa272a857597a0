#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class UIBossSetting;
class UIBossWeeklyInfo;
class UICustomButton;
class UIPlayMovie;
class UISplitTimer;
class UIStartTicket;
struct BossData;
struct BossDetailData;

// The boss that is on offer today: its level and HP, its movie, the week's schedule, the player's time for the fight,
// the box that it leaves, the runner and ride for it, and the start, which costs a special ticket, or the wait until
// the next boss.
class UIBossPanel : public UIPanelBase {
  COMPONENT(UIBossPanel, UIPanelBase);

 public:
  void Open();
  void RefreshPanel() override;

  void OnStart() override;

 private:
  void RefreshMovie();
  void RefreshWeeklyInfo();
  Task RefreshWeeklyBossInfoProcess();
  void RefreshNowBoss();
  void RefreshPlayTime();
  void RefreshReward();
  void RefreshStart();

  void OnClickRewardInfo();
  void OnCompleteTimer();
  // False, with the player told and led to the camp, while the loadout holds an object that is not the player's.
  bool CheckStartCondition();
  void StartBossGame();

  Ref<Label> lblTitle;
  Ref<UIBossSetting> uiBossSetting;
  Ref<Label> lblMovieTitle, lblMovie, lblMovieDesc;
  Ref<UIPlayMovie> uiPlayMovie;
  Ref<Label> lblWeekBossTitle;
  std::vector<Ref<UIBossWeeklyInfo>> uiBossWeeklyInfos;
  Ref<Label> lblNowBossInfoTitle;
  Ref<Image> sprNowBoss;
  Ref<Label> lblNowBossName;
  Ref<Node> objHP;
  Ref<Image> sprHP;
  Ref<Label> lblHP;
  Ref<Slider> sldHP;
  Ref<Node> objPlayTime;
  Ref<Label> lblTotalPlayTimeText, lblTotalPlayTime, lblTotalPlayTime2;
  Ref<Label> lblDefaultPlayTimeText, lblDefaultPlayTime;
  Ref<Label> lblCharacterPlayTimeText, lblCharacterPlayTime;
  Ref<Label> lblRidePlayTimeText, lblRidePlayTime;
  Ref<Node> objDesc;
  Ref<Label> lblDesc;
  Ref<Label> lblRewardTitle;
  Ref<UICustomButton> btnRewardInfo;
  Ref<Node> objRewardBox;
  Ref<Image> sprRewardBox;
  Ref<Label> lblRewardBox, lblRewardCard, lblRewardGold, lblRewardRuby;
  Ref<Node> objCompletedBox;
  Ref<Image> sprCompletedBox;
  Ref<Label> lblCompletedBox;
  Ref<Node> objRewardBoss2, objRewardBoss4, objRewardBoss6;
  Ref<Node> objCompletedCoin;
  Ref<Image> sprCompletedCoin;
  Ref<Node> objStart;
  Ref<Label> lblStartLeftTime;
  Ref<UISplitTimer> uiTimerStart;
  Ref<UIStartTicket> uiStartTicket;
  Ref<Node> objWait;
  Ref<Label> lblWait, lblWaitLeftTime;
  Ref<UISplitTimer> uiTimerWait;

  std::shared_ptr<BossData> bossData;
  const BossDetailData* bossDetailData = nullptr;
  // Today in the schedule: 0 Monday to 6 Sunday.
  int nowBossIndex = 0;
  // A locked object of the loadout, which the camp can unlock.
  std::string campTarget;
  TaskSlot weeklyInfoProcess{this};
};

}  // namespace tambrel
