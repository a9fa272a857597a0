/*
 * Fills the championship card from GameData: the league, the score, the place and the state of the
 * term. RefreshData shows either the state with its timer or the unranked notice, and ends with
 * RefreshTermState, which colours and captions the state. A tap opens the loading popup and hands
 * it the step into the championship as a callback.
 */
#include "screens/championship/ui_league_champ.h"

#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "screens/championship/ui_league_emblem.h"
#include "screens/championship/ui_popup_league_loading.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {

DEFINE_COMPONENT(UILeagueChamp) {
  FIELDS(btnThema, lblTitle, lblDesc, emblem, lblLeagueName, lblBestScoreText, lblBestScore, lblRankingText,
         lblRanking);
  FIELDS(objState, sprState, lblState, lblTimeText, uiTimer, objUnrank, lblUnrank);
}

void UILeagueChamp::OnStart() { btnThema->SetDelegateOnClick({this, &UILeagueChamp::OnClickChamp}); }

void UILeagueChamp::RefreshData() {
  const GameData& data = GameData::Get();
  SetCaptions({{lblTitle, "UI_LEAGUE_CHAMP_TITLE"},
               {lblDesc, "UI_LEAUGE_CHAMP_DESC"},
               {lblBestScoreText, "POPUP_THEMA_HISTORY_BEST_SCORE"},
               {lblRankingText, "UI_SPECIAL_THEMA_RANKING"},
               {lblUnrank, "UI_LEAGUE_CHAMP_UNRANK"}});
  emblem->Show(data.championshipLeague);
  lblLeagueName->SetText(UIUtil::GetChampionshipLeagueText(data.championshipLeague));

  const bool hasLeague = data.championshipLeague >= 1;
  objState->SetActive(hasLeague);
  objUnrank->SetActive(!hasLeague);
  // Without a league the state is hidden, so the timer is not started.
  if (hasLeague) uiTimer->Init(data.championshipResetLeftsec);

  // A score of 0 shows "-" for the place too, whatever ranking the data holds.
  const bool hasScore = data.championshipScore >= 1;
  lblRanking->SetText(hasScore ? std::to_string(data.myChampionshipLeagueRanking) : "-");
  lblBestScore->SetText(hasScore ? Util::GetCommaString(data.championshipScore) : "-");
  RefreshTermState();
}

void UILeagueChamp::RefreshTermState() {
  // One second left still counts as running; at 0 the card says that the next term is being
  // prepared.
  const bool isRunning = GameData::Get().championshipResetLeftsec >= 1;
  sprState->color = Color::FromRgb(isRunning ? 0xFF4536 : 0xCFD6E6);
  SetCaptions({{lblState, isRunning ? "UI_SPECIAL_PROGRESS" : "UI_SPECIAL_PREPARE"},
               {lblTimeText, isRunning ? "TEXT_COMMON_LEFT_SEC" : "TEXT_COMMON_LEFT_SEC_UNTIL_START"}});
}

void UILeagueChamp::OnClickChamp() {
  // In the test tutorial the popup stays open through the tap.
  if (!GameData::Get().isTestTutorial && UIPopupTutorial::IsOpen()) UIPopupTutorial::Instance()->Close();
  UIPopupLeagueLoading::Instance()->Open([] { Lobby::Instance()->GoChampionship(); });
}

}  // namespace tambrel
