/*
 * Shows the thema run's state, the player's best score and place, and a timer for the time left.
 * When the timer ends, the card asks the web server for new term data, and the answer runs
 * RefreshData again, which starts the timer anew. A tap opens the loading popup, or a system
 * message if there is no thema data.
 */
#include "screens/championship/ui_league_thema.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/championship/ui_popup_league_loading.h"
#include "screens/lobby/lobby.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

DEFINE_COMPONENT(UILeagueThema) {
  FIELDS(btnThema, lblTitle, lblThema, lblBestScoreText, lblBestScore, lblRankingText, lblRanking, lblState,
         lblTimeText, lblDesc, sprThema, sprState, uiTimer);
}

void UILeagueThema::OnStart() { btnThema->SetDelegateOnClick({this, &UILeagueThema::OnClick}); }

void UILeagueThema::RefreshData() {
  SetCaptions({{lblTitle, "UI_SPECIAL_THEMA_TITLE"},
               {lblDesc, "UI_SPECIAL_THEMA_DESC"},
               {lblBestScoreText, "POPUP_THEMA_HISTORY_BEST_SCORE"},
               {lblRankingText, "UI_SPECIAL_THEMA_RANKING"}});
  // Shared ownership keeps this data alive for the card even if GameData takes a new object.
  themaInfoData = GameData::Get().themaRunInfoData;
  // Without data only the captions above are set; the other labels and the timer stay as they
  // were.
  if (!themaInfoData) return;

  sprThema->SetSprite(themaInfoData->GetThemaIconSpriteName());
  lblThema->SetText(themaInfoData->GetTitle());
  const bool hasScore = themaInfoData->bestScore >= 1;
  lblBestScore->SetText(hasScore ? Util::GetCommaString(themaInfoData->bestScore) : "-");
  lblRanking->SetText(hasScore ? Util::GetCommaString(themaInfoData->ranking) : "-");

  // Any state other than "PROGRESS" is shown as preparing, and the timer's caption then speaks of
  // the start.
  const bool isRunning = themaInfoData->state == "PROGRESS";
  sprState->color = Util::HexToColor(isRunning ? "ff4536" : "cfd6e6");
  SetCaptions({{lblState, isRunning ? "UI_SPECIAL_PROGRESS" : "UI_SPECIAL_PREPARE"},
               {lblTimeText, isRunning ? "TEXT_COMMON_LEFT_SEC" : "TEXT_COMMON_LEFT_SEC_UNTIL_START"}});
  uiTimer->Init(themaInfoData->leftSec, {this, &UILeagueThema::OnCompleteTimer});
}

void UILeagueThema::OnCompleteTimer() {
  WebServer::Instance()->SendRefreshTermRecordData({this,
                                                    [this] {
                                                      // The lobby may be gone by the time the answer
                                                      // comes; the card is then left alone.
                                                      if (Lobby::Instance()) RefreshData();
                                                    }},
                                                   {});
}

void UILeagueThema::OnClick() {
  // Asks GameData and not the card's own pointer, so the tap goes by the current data even if the
  // card has not been refreshed since.
  if (!GameData::Get().themaRunInfoData) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("SYSTEM_POPUP_NOT_THEMA_DATA"));
    return;
  }
  UIPopupLeagueLoading::Instance()->Open([] { Lobby::Instance()->GoThema(); });
}

}  // namespace tambrel
