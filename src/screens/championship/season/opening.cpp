/*
 * Opens, resets and closes the popup that tells a player how the last championship term ended.
 * Open clears the previous showing through Init, takes the term's state into members and then
 * starts one task, PlaceLeague for a newcomer or UpdateLeague for everyone else. The tasks read
 * those members, so they must be filled before StartTask, and Init must come earlier still because
 * it stops every task. The flags canNext and canClose decide what the escape key may do at each
 * moment.
 */
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/resources/ui_util.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "screens/championship/season/pages.h"
#include "screens/championship/season/ui_last_league_ranking.h"
#include "screens/championship/season/ui_season_update.h"
#include "screens/championship/ui_league_emblem.h"
#include "screens/championship/ui_popup_last_league.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_moving_panel.h"
#include "ui/widgets/ui_share_screen_shot.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// An index outside the list starts nothing, so a league whose step is 0, which gives index -1,
// simply shows no effect.
void StartEffectUnder(const std::vector<Ref<UIEffect>>& effects, int index, Ref<Node> parent) {
  if (index >= 0 && index < std::ssize(effects)) effects[index]->StartEffect(parent, Vec3(0), Vec3(1));
}

}  // namespace

DEFINE_COMPONENT(UIPopupLastLeague) {
  FIELDS(leagueCamera, lastRankingCamera, uiLeague, uiLastRanking, lblTitle, lblClose, lblNext, btnNext, btnSkip);
  FIELDS(uiLeagueShareScreenShot, uiRankingShareScreenShot, leagueEffs, changeLeagueEffs, uiSeasonUpdate);
  FIELDS(placementAnimator, placementEmblem, lblPlacementLeague, lblPlacementText, placementEffRoot,
         placementLeagueEffRoot);
  FIELDS(leagueIconAnimator, lastEmblem, currentEmblem, changeLeagueEffRoot, currentLeagueEffRoot);
  FIELDS(lastLeagueAnimator, lblLastLeague, lblBestScoreText, lblBestScore);
  FIELDS(currentLeagueAnimator, lblCurrentLeague, lblState, lblLeftTimeText, objState, promotion, Degradation, keep,
         uiTimer);
  FIELDS(lblLeague, lblRankingText, lblFriendRankingText, uiRankingLastLeague, uiRankingFriend);
  FIELDS(lblLeagueRuby, lblLeagueExp, lblLeagueGxp, lblLeagueGcoin, lblFriendRewardText, lblFriendGold);
  FIELDS(leagueRewardsAnimator, lblRewardTitle, lblRankings, lblRubies, lblExps, lblGxps, lblGcoins);
  FIELDS(lblRewardPlace, lblRewardRuby, lblRewardExp, lblRewardGxp, lblRewardGcoin);
}

// The buttons are bound once here. Init and the tasks only show or hide them.
void UIPopupLastLeague::OnStart() {
  Base::OnStart();
  btnNext->SetDelegateOnClick({this, &UIPopupLastLeague::HideLastLeagueRanking});
  btnSkip->SetDelegateOnClick({this, &UIPopupLastLeague::SkipAllProcess});
}

void UIPopupLastLeague::Open(SharedList<GameUserData> userDatas, SharedList<GameUserData> friendDatas,
                             std::string type) {
  Base::Open();
  // Both depths are relative to the popup's own, which keeps the order popup, league page, ranking
  // page wherever the popup stands: a depth of 5 gives 5.1 and 5.2.
  leagueCamera->depth = GetCameraDepth() + 0.1f;
  lastRankingCamera->depth = GetCameraDepth() + 0.2f;
  // Close switches to the lobby's main mode again, so the two calls belong together.
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyPopup();
  Init();
  SetCaptions({{lblTitle, "POPUP_LAST_LEAGUE_TITLE"},
               {lblClose, "TEXT_COMMON_CLOSE"},
               {lblNext, "TEXT_COMMON_NEXT"},
               {btnSkip->btnText, "POPUP_LAST_LEAGUE_SKIP"},
               {lblPlacementText, "POPUP_LAST_LEAGUE_PLACEMENT"},
               {lblBestScoreText, "POPUP_LAST_LEAGUE_BEST_SCORE"},
               {lblLeftTimeText, "TEXT_COMMON_LEFT_SEC"},
               {lblRankingText, "POPUP_LAST_LEAGUE_RANKING"},
               {lblFriendRankingText, "POPUP_LAST_LEAGUE_FRIEND_RANKING"},
               {lblFriendRewardText, "UI_CHAMPIONSHIP_FRIEND_REWARD"},
               {lblRewardPlace, "POPUP_LAST_LEAGUE_REWARD_PLACE"},
               {lblRewardRuby, "TEXT_CURRENCY_RUBY"},
               {lblRewardExp, "TEXT_CURRENCY_EXP"},
               {lblRewardGxp, "TEXT_CURRENCY_GXP"},
               {lblRewardGcoin, "TEXT_CURRENCY_GCOIN"}});

  const GameData& data = GameData::Get();
  lastLeagueUserDatas = std::move(userDatas);
  lastLeagueFriendDatas = std::move(friendDatas);
  leagueUpdateType = std::move(type);
  lastLeague = data.championshipLastLeague;
  lastLeagueScore = data.championshipLastLeagueScore;
  lastLeagueRanking = data.myChampionshipLastLeagueRanking;
  currentLeague = data.championshipLeague;
  currentLeagueLeftTime = data.championshipResetLeftsec;
  // The member is tested because `type` has been moved from. A promotion out of league 0 is a
  // first placement: going from 0 to 3 runs PlaceLeague, while going from 2 to 3 runs
  // UpdateLeague.
  isPlacedLeague = leagueUpdateType == "PROMOTION" && lastLeague == 0;
  StartTask(isPlacedLeague ? PlaceLeague() : UpdateLeague());
}

// Brings the popup back to its starting picture, whatever state the last showing ended in. Tasks
// stop first, since one left running could turn a block or button on again after it was reset.
void UIPopupLastLeague::Init() {
  StopAllTasks();
  for (const Ref<UIEffect>& effect : leagueEffs) effect->Init();
  for (const Ref<UIEffect>& effect : changeLeagueEffs) effect->Init();
  // Each block stays hidden until the task that needs it turns it on.
  for (const Ref<Animator>& block :
       {placementAnimator, leagueRewardsAnimator, leagueIconAnimator, lastLeagueAnimator, currentLeagueAnimator}) {
    block->SetActive(false);
  }
  uiSeasonUpdate->SetActive(false);
  // Any slide still under way is halted before the pages are placed, or it would carry them off
  // their starting points. The league page starts in view and the ranking waits 1500 to its right.
  uiLeague->StopImmediate();
  uiLastRanking->StopImmediate();
  uiLeague->GetNode().SetLocalPosition(SeasonPages::kInView);
  uiLastRanking->GetNode().SetLocalPosition(SeasonPages::kOffRight);
  for (const Ref<UICustomButton>& button : {btnClose, btnNext, btnSkip}) button->SetActive(false);
  // With both flags down, escape does nothing until a step of the flow raises one.
  canNext = canClose = false;
  uiLeagueShareScreenShot->Init();
  uiRankingShareScreenShot->Init();
}

void UIPopupLastLeague::Close() {
  Base::Close();
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyMain();
  Lobby::Instance()->CheckTutorial();
}

// While the ranking can be left, escape acts as the next button and does not close. Otherwise
// canClose is cleared as it is read, so a second press can't call Close twice. With neither flag
// set the key is ignored.
void UIPopupLastLeague::CloseByEscape() {
  if (canNext) {
    HideLastLeagueRanking();
  } else if (std::exchange(canClose, false)) {
    Close();
  }
}

// Steps count from 1 and the effects from 0, so a league of step 2 starts leagueEffs[1].
void UIPopupLastLeague::ShowLeagueEffect(int league, Ref<Node> parent) {
  StartEffectUnder(leagueEffs, UIUtil::GetChampionshipLeagueStep(league) - 1, parent);
}

// The value of `change` is the index into changeLeagueEffs, so the order of the enum and of that
// list must agree. `sound` is a view that is read only after the delay, so its text must outlive
// the caller; string literals do.
Task UIPopupLastLeague::ShowChangeLeagueEffect(Change change, Ref<Node> parent, float delay, std::string_view sound) {
  co_await Seconds(delay);
  StartEffectUnder(changeLeagueEffs, static_cast<int>(change), parent);
  Lobby::Instance()->audioManager->PlaySound(sound);
}

}  // namespace tambrel
