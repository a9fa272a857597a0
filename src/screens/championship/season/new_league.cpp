/*
 * Plays the closing stretch of the league popup: a first placement, a move between leagues or a
 * season change. PlaceLeague and RefreshLeague are timed tasks that end in the reward table and
 * then the close button, while UpdateSeason hands the popup over to the season block.
 * SkipAllProcess cuts the tasks short and goes straight to FinishLeague, so from there on the code
 * must reach the final picture without relying on earlier steps having run. All of it reads
 * currentLeague and the other members that Open fills before it starts a task.
 */
#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/ui_util.h"
#include "core/web/state/offer_events.h"
#include "engine/animation/animator.h"
#include "screens/championship/season/ui_season_update.h"
#include "screens/championship/ui_league_emblem.h"
#include "screens/championship/ui_popup_last_league.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_championship_package.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// Between the result's word and its marker.
constexpr float kMarkerGap = 25;
// A newcomer who is placed this high is offered the championship's package.
constexpr int kPackageLeague = 4;

// The last place that a row of the reward table stands for: 1, 2, 3, 10, 20 and so on.
int LastPlaceOfRow(int row) { return row < 3 ? row + 1 : 10 * (row - 2); }

}  // namespace

Task UIPopupLastLeague::PlaceLeague() {
  placementEmblem->Show(currentLeague);
  lblPlacementLeague->SetText(UIUtil::GetChampionshipLeagueText(currentLeague));
  ShowLeagueEffect(currentLeague, placementLeagueEffRoot);
  placementAnimator->SetActive(true);
  placementAnimator->Play("UIPopupLastLeague_Placement");
  // Runs beside this task: its effect and sound come at 0.75 s, and the rewards follow when the
  // 2.5 s below are over.
  StartTask(ShowChangeLeagueEffect(Change::Up, placementEffRoot, 0.75f, "SFX_EFFECT_LEAGUE_FIRST"));
  co_await Seconds(2.5f);
  co_await ShowLeagueRewards();
}

// This path does not go through ShowCloseButton. The close button is shown by
// UISeasonUpdate::OnCompleteSeasonUpdate instead.
Task UIPopupLastLeague::UpdateSeason() {
  co_await Seconds(1);
  leagueIconAnimator->SetActive(false);
  lastLeagueAnimator->SetActive(false);
  uiSeasonUpdate->SetActive(true);
  uiSeasonUpdate->StartUpdateSeasonProcess();
}

Task UIPopupLastLeague::RefreshLeague() {
  ShowResult();
  // Must follow ShowResult, which sets the word whose width is measured here. A word 80 wide puts
  // the marker at 40 + 25 = 65.
  objState->SetLocalPosition(lblState->Width() * 0.5f + kMarkerGap, 0);
  lblCurrentLeague->SetText(UIUtil::GetChampionshipLeagueText(currentLeague));
  uiTimer->RefreshTimeOnce(currentLeagueLeftTime);
  // Skipping is possible for the three seconds of waits below, until FinishLeague hides the button
  // again.
  btnSkip->SetActive(true);
  co_await Seconds(1);
  lastLeagueAnimator->Play("UIPopupLastLeague_UpdateLeague_LastLeague_Disapeear");
  co_await Seconds(1);
  currentLeagueAnimator->SetActive(true);
  currentLeagueAnimator->Play("UIPopupLastLeague_UpdateLeague_CurrentLeague_Appear");
  co_await Seconds(1);
  co_await FinishLeague();
}

// Picks the row whose type equals leagueUpdateType and turns the markers of the other rows off in
// the same pass, so no marker stays on from an earlier opening. A type that matches no row leaves
// the word empty and starts no clip or effect.
void UIPopupLastLeague::ShowResult() {
  const struct {
    std::string_view type;
    Ref<Node> marker;
    std::string_view textKey, clip;
    Change change;
    std::string_view sound;
  } results[] = {{"PROMOTION", promotion, "POPUP_LAST_LEAGUE_PROMOTION",
                  "UIPopupLastLeague_UpdateLeague_LeagueIcons_Promotion", Change::Up, "SFX_EFFECT_LEAGUE_UP"},
                 {"DEMOTION", Degradation, "POPUP_LAST_LEAGUE_DEGRADATION",
                  "UIPopupLastLeague_UpdateLeague_LeagueIcons_Degradation", Change::Down, "SFX_EFFECT_LEAGUE_DOWN"},
                 {"KEEPING", keep, "POPUP_LAST_LEAGUE_KEEP", "UIPopupLastLeague_UpdateLeague_LeagueIcons_Keep",
                  Change::Keep, "SFX_EFFECT_LEAGUE_KEEP"}};

  lblState->SetText("");
  for (const auto& result : results) {
    result.marker->SetActive(result.type == leagueUpdateType);
    if (result.type != leagueUpdateType) continue;
    SetCaptions({{lblState, result.textKey}});
    leagueIconAnimator->Play(result.clip);
    StartTask(ShowChangeLeagueEffect(result.change, changeLeagueEffRoot, 1, result.sound));
  }
}

// The tasks are stopped first, otherwise RefreshLeague would run on and call FinishLeague a second
// time. A change effect still waiting out its delay is dropped with them.
void UIPopupLastLeague::SkipAllProcess() {
  StopAllTasks();
  Lobby::Instance()->audioManager->StopAllSound();
  // Sets by hand what RefreshLeague would have reached by now, whichever of its waits was cut: the
  // new league shown and the old one gone.
  leagueIconAnimator->SetActive(true);
  currentLeagueAnimator->SetActive(true);
  lastLeagueAnimator->SetActive(false);
  StartTask(FinishLeague());
}

// Reached both by waiting and by skipping. The skip button goes first, so this ending can't be
// restarted by another press.
Task UIPopupLastLeague::FinishLeague() {
  btnSkip->SetActive(false);
  leagueIconAnimator->Play("UIPopupLastLeague_UpdateLeague_LeagueIcons_Finish");
  currentLeagueAnimator->Play("UIPopupLastLeague_UpdateLeague_CurrentLeague_Finish");
  co_await Seconds(1);
  co_await ShowLeagueRewards();
}

Task UIPopupLastLeague::ShowLeagueRewards() {
  lblRewardTitle->SetText(Format("{0} {1}", UIUtil::GetChampionshipLeagueText(currentLeague),
                                 TextDataManager::GetText("POPUP_LAST_LEAGUE_REWARD_TITLE")));
  // lblRubies sets the number of rows. The other lists are read with at(), so a shorter one throws
  // instead of being read past its end. Row 4, for example, stands for place 20 and takes the text
  // POPUP_LAST_LEAGUE_RANK_20.
  for (int row = 0; row < std::ssize(lblRubies); ++row) {
    const int place = LastPlaceOfRow(row);
    const auto reward = [&](std::string_view type) {
      return Util::GetCommaString(Tables().GetChampionshipLeagueReward(currentLeague, type, place));
    };
    lblRankings.at(row)->SetText(TextDataManager::GetText(Format("POPUP_LAST_LEAGUE_RANK_{0}", place)));
    lblRubies[row]->SetText(reward("RUBY"));
    lblExps.at(row)->SetText(reward("EXP"));
    lblGxps.at(row)->SetText(reward("GXP"));
    lblGcoins.at(row)->SetText(reward("GCOIN"));
  }
  leagueRewardsAnimator->SetActive(true);
  leagueRewardsAnimator->Play("UIPopupLastLeague_LeagueRewards");
  co_await Seconds(1);
  ShowCloseButton();
}

void UIPopupLastLeague::ShowCloseButton() {
  canClose = true;
  btnClose->SetActive(true);
  // The offer is for first placements only: a newcomer placed in league 4 goes on to the event
  // check, while one placed in league 3, or a player promoted from 4 to 5, stops here.
  if (!isPlacedLeague || currentLeague < kPackageLeague) return;
  if (GameData::Get().GetEventData<ChampionshipPackageEventData>("EVT_CHAMPIONPACKAGE")) {
    UIPopupChampionshipPackage::Instance()->Open();
  }
}

}  // namespace tambrel
