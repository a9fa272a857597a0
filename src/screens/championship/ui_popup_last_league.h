#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/game_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;
class UIEffect;
class UILastLeagueRanking;
class UILeagueEmblem;
class UIMovingPanel;
class UISeasonUpdate;
class UIShareScreenShot;
class UITimer;

// The results of a term that has ended: its rankings and rewards, the change of league, and what the new league pays.
// A newcomer sees only the league that they have been placed in. The server has already granted everything.
// Its steps are in season/.
class UIPopupLastLeague final : public UIPopupBase {
  COMPONENT(UIPopupLastLeague, UIPopupBase);

 public:
  static Ref<UIPopupLastLeague> Instance() { return WindowInstance<UIPopupLastLeague>(); }

  // `type` is "PROMOTION", "DEMOTION", "KEEPING" or "SEASONUPDATE".
  void Open(SharedList<GameUserData> userDatas, SharedList<GameUserData> friendDatas, std::string type);
  void Close() override;
  void CloseByEscape() override;

  void OnStart() override;

 private:
  // Indexes of changeLeagueEffs.
  enum class Change { Up, Down, Keep };

  // ---- opening.cpp
  void Init();
  void ShowLeagueEffect(int league, Ref<Node> parent);
  Task ShowChangeLeagueEffect(Change change, Ref<Node> parent, float delay, std::string_view sound);

  // ---- last_term.cpp
  Task UpdateLeague();
  void ShowLastLeagueScore();
  void ShowLastLeagueRanking();
  int LastLeagueReward(std::string_view type) const;
  int LastLeagueGuildReward(std::string_view type) const;
  void GetLastLeagueRewards();
  void HideLastLeagueRanking();

  // ---- new_league.cpp
  Task PlaceLeague();
  Task UpdateSeason();
  Task RefreshLeague();
  void ShowResult();
  void SkipAllProcess();
  Task FinishLeague();
  Task ShowLeagueRewards();
  void ShowCloseButton();

  // Each page has a camera and a region of its own, so that it can slide far aside unseen.
  Ref<Camera> leagueCamera, lastRankingCamera;
  Ref<UIMovingPanel> uiLeague, uiLastRanking;
  Ref<Label> lblTitle, lblClose, lblNext;
  Ref<UICustomButton> btnNext, btnSkip;
  Ref<UIShareScreenShot> uiLeagueShareScreenShot, uiRankingShareScreenShot;
  // By league step, and by Change.
  std::vector<Ref<UIEffect>> leagueEffs, changeLeagueEffs;

  Ref<Animator> placementAnimator;
  Ref<UILeagueEmblem> placementEmblem;
  Ref<Label> lblPlacementLeague, lblPlacementText;
  Ref<Node> placementEffRoot, placementLeagueEffRoot;

  Ref<Animator> leagueIconAnimator;
  Ref<UILeagueEmblem> lastEmblem, currentEmblem;
  Ref<Node> changeLeagueEffRoot, currentLeagueEffRoot;

  Ref<Animator> lastLeagueAnimator;
  Ref<Label> lblLastLeague, lblBestScoreText, lblBestScore;

  Ref<Animator> currentLeagueAnimator;
  Ref<Label> lblCurrentLeague, lblState, lblLeftTimeText;
  Ref<Node> objState, promotion, Degradation, keep;
  Ref<UITimer> uiTimer;

  Ref<Label> lblLeague, lblRankingText, lblFriendRankingText;
  Ref<UILastLeagueRanking> uiRankingLastLeague, uiRankingFriend;
  Ref<Label> lblLeagueRuby, lblLeagueExp, lblLeagueGxp, lblLeagueGcoin, lblFriendRewardText, lblFriendGold;

  Ref<Animator> leagueRewardsAnimator;
  Ref<Label> lblRewardTitle;
  // The names of the columns.
  Ref<Label> lblRewardPlace, lblRewardRuby, lblRewardExp, lblRewardGxp, lblRewardGcoin;
  // The reward table's columns.
  std::vector<Ref<Label>> lblRankings, lblRubies, lblExps, lblGxps, lblGcoins;

  Ref<UISeasonUpdate> uiSeasonUpdate;

  std::string leagueUpdateType;
  bool isPlacedLeague = false;
  int lastLeague = 0;
  int lastLeagueRanking = 0;
  int64_t lastLeagueScore = 0;
  int currentLeague = 0;
  int currentLeagueLeftTime = 0;  // A deadline.
  SharedList<GameUserData> lastLeagueUserDatas, lastLeagueFriendDatas;
  // What the back key may do now.
  bool canNext = false;
  bool canClose = false;
};

}  // namespace tambrel
