#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class Label;
class UIBattleSetting;
class UICustomButton;
class UIcontentBattleInfo;
class UISplitTimer;
class UIStartTicket;
class UIWidgetAlignHelper;
struct BattleData;
struct BattleInfoData;

// The daily battle: today's slots, the battle of now with its rewards by place, the countdown to its start while it is
// being prepared or to its end while it runs, the runner and ride for it, and the start of matching for a ticket.
class UIBattlePanel : public UIPanelBase {
  COMPONENT(UIBattlePanel, UIPanelBase);

 public:
  static constexpr int kRewardRanks = 4;

  void Open();
  void RefreshPanel() override;
  // Today's slots and the battle of now.
  void RefreshDatas();

  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The store's battle of now and its row; false when either is missing.
  bool TakeBattle();
  void RefreshRewards();
  void RefreshTodayBattle();
  void RefreshNowBattle();
  void OnCompleteReadyTimer();
  void OnCompleteStartTimer();
  void RequestBattle();
  void OnRequestBattle();
  void StartGame();
  void OnCancelMatch();
  void OnClickHelp();

  Ref<Label> lblTitle, lblBattleToday, lblBattleStartEnd, lblBattleType, lblBattleNowInfo, lblBattleRewardInfo;
  Ref<Label> lblStartLeftTime, lblReadyLefTime, lblEndTime;
  Ref<UIBattleSetting> uiBattleSetting;
  std::vector<Ref<UIcontentBattleInfo>> uiBattleInfoList;
  Ref<UIcontentBattleInfo> uiNowBattleInfo;
  Ref<Image> sprNowBattleIcon, sprNowBattleSubIcon;
  Ref<Label> lblBattleTitle, lblBattleSubTitle, lblBattleInfo, lblNowBattleDifficulty;
  Ref<Image> sprDifficultBackground;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<UICustomButton> btnBattleHelp;
  std::vector<Ref<Label>> lblRewardExp, lblRewardGold, lblRewardGuildExp, lblRewardGuildCoin;
  Ref<Node> objStartInfo;
  Ref<UISplitTimer> uiTimerBattleStart;
  Ref<UIStartTicket> uiStartTicket;
  Ref<Node> objReadyInfo;
  Ref<UISplitTimer> uiTimerBattleReady;

  std::shared_ptr<BattleInfoData> battleInfoData;
  const BattleData* battleData = nullptr;
};

}  // namespace tambrel
