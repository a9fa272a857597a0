#pragma once

#include <string_view>
#include <vector>

#include "core/web/state/championship_ranking_list_data.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class BoxCollider;
class ScrollBar;
class UIChampionshipSetting;
class UIChampionshipStageWarp;
class UIContentChampionshipFriend;
class UICustomToggle;
class UIRecycleScroll;
class UISplitTimer;
class UITeamSetting;
class UITodaySpecialCard;

// The championship's page in the lobby: this term's rankings, today's specials, the team, and the ways into a run.
// Each group of operations has its source file in ui_champ_panel/.
class UIChampPanel final : public UIPanelBase {
  COMPONENT(UIChampPanel, UIPanelBase);

 public:
  enum class RankingType { League, Friend, Guild };

  void Open();
  void RefreshPanel() override;
  void RefreshTodaySpecial();
  void RefreshRankingList(RankingType type);
  void RefreshRankingFriendStatus(std::string_view friendId, UserStatus status);
  void PlayTutorialGameStart();

  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The part of the board that a ranking list takes.
  struct ListArea {
    float y, height, barHeight;
  };
  static constexpr ListArea kBelowRewards{-85, 425, 425};
  static constexpr ListArea kWholeBoard{-56, 490, 480};

  // ---- opening.cpp
  void RefreshTexts();
  void RefreshTermTimer();
  void RequestTermRecord();
  void OnTermRecord();
  void OnClickTeam(int team);

  // ---- ranking.cpp
  void OnClickTab(RankingType type);
  void SelectTab(RankingType type);
  void RefreshTabs();
  void RefreshReward();
  void ShowUnranked();
  void ShowLeagueList();
  void ShowList(const ListArea& area);
  Task RefreshRankingContentsProcess();
  void OnRefreshContent(int itemIndex, int dataIndex);

  // ---- today_special.cpp
  void RequestTodaySpecial(int side);
  void OnCompleteRefreshTodaySpecial();

  // ---- starting.cpp
  void StartSingleGame();
  void OnClickQuickPlay();
  void FindLobbyServer();
  void OnClickRoom();

  Ref<Label> lblTitle;
  Ref<UIChampionshipSetting> uiChampionshipSetting;
  Ref<UITeamSetting> uiTeamSetting;
  Ref<UIChampionshipStageWarp> uiStageWarp;
  Ref<UISplitTimer> uiSplitTimerChampionship;
  Ref<Label> lblLeftTime;

  RankingType rankingType = RankingType::League;
  Ref<UICustomToggle> tgLeague, tgFriend, tgGuild;
  Ref<Label> lblLeague, lblFriend, lblGuild;

  Ref<Node> objRewards, leagueReward, friendReward, objGuildReward;
  Ref<Label> lblLeagueRewardText, lblLeagueRewardRuby, lblLeagueRewardExp, lblLeaugeRewardGCoin, lblLeaugeRewardGXp;
  // In the guild rewards' place, for a player without a guild.
  Ref<Label> lblGuildReward;
  Ref<Label> lblFriendRewardText, lblFriendRewardGold;

  std::vector<ChampionshipRankingListData> rankingListDatas;
  Ref<Node> objRankingScroll;
  Ref<UIRecycleScroll> uiRecycleScroll;
  Ref<BoxCollider> boxColliderScroll;
  Ref<ScrollBar> uiScrollBar;
  std::vector<Ref<UIContentChampionshipFriend>> uiChampFriends;
  Ref<Label> lblEmptyList;
  TaskSlot fillingRows{this};

  // In the list's place, for a player without a guild and for one without a score.
  Ref<Node> objGuild;
  Ref<Label> lblGuildDesc, lblGuildDesc2, lblGuildDesc3, lblGuildPaper, lblGuildSoul, lblGuildRanking;
  Ref<UICustomButton> btnGuild;
  Ref<Node> objUnRankRoot;
  Ref<Label> lblUnRankLeauge1, lblUnRankLeauge2;

  Ref<Label> lblTodaySpecialTitle;
  // Left and right.
  std::vector<Ref<UITodaySpecialCard>> todayCards;
  // The side for which another special was last asked.
  int todaySpecialIndex = 0;

  Ref<UICustomButton> btnRoom, btnSinglePlay, btnQuickPlay;
  Ref<Label> lblSinglePlay;
  Ref<Label> lblDailyGold;
  Ref<Node> objCover;
};

}  // namespace tambrel
