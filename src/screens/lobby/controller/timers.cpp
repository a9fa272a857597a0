/*
 * Keeps two waits going while the lobby is open, one for the end of the championship term and one
 * for the next special ticket. Each polls its deadline once a second, then asks the server, and
 * the answer refreshes the menus and starts the wait again with the new deadline.
 */
#include <utility>

#include "core/app/input_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_league_select_panel.h"
#include "screens/championship/ui_popup_last_league.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "ui/windows/retry_popup.h"

namespace tambrel {

void Lobby::StartCheckChamponshipReset() {
  // Shown, the result is taken out, so that the term record's next answer may bring another.
  if (GameData& data = GameData::Get(); !data.championshipLastLeagueType.empty()) {
    UIPopupLastLeague::Instance()->Open(data.GetChampionshipLastLeagueRankingList(),
                                        data.GetChampionshipLastLeagueFriendRankingList(),
                                        std::exchange(data.championshipLastLeagueType, {}));
  }
  termCheck.Restart(CheckChamponshipResetProcess());
}

Task Lobby::CheckChamponshipResetProcess() {
  // A deadline that passes during a pause is not lost: the loop goes on until the pause is over
  // too, and the request follows within about a second.
  while (InputManager::Instance()->IsPause() || SecondsUntil(GameData::Get().championshipResetLeftsec) > 0) {
    co_await Seconds(1);
  }
  ResetChampionshipData();
}

void Lobby::ResetChampionshipData() {
  const bool isBusy = menuState == MenuState::Shop || menuState == MenuState::ChampWating ||
                      SystemPopupManager::Instance()->IsOpenMatchingPopup();
  if (isBusy) return;
  // The retry comes back through this method, not just the request, so the busy screens are
  // checked again first.
  WebServer::Instance()->SendRefreshTermRecordData({this, &Lobby::OnChampionshipReset},
                                                   RetryOnOk({this, &Lobby::ResetChampionshipData}));
}

// Only the screen that is showing is refreshed. The last call picks up both a new league result
// and the new deadline from the answer.
void Lobby::OnChampionshipReset() {
  if (menuState == MenuState::Championship) GetUIChampPanel()->Open();
  if (menuState == MenuState::LeagueSelect) GetUILeagueSelectPanel()->RefreshPanel();
  if (menuState == MenuState::Lobby) GetUILobby()->RefreshChampionshipData();
  RefreshMenuDatas();
  StartCheckChamponshipReset();
}

void Lobby::StartUpdateSpecialTicket() { ticketRefill.Restart(UpdateSpecialTicketProcess()); }

Task Lobby::UpdateSpecialTicketProcess() {
  // With the tickets full there is nothing to wait for, and the task ends; the wait resumes when
  // StartUpdateSpecialTicket is next called.
  if (GameData::Get().specialTicket >= GameData::MAXIMUM_SPECIAL_TICKET) co_return;
  while (SecondsUntil(GameData::Get().nextSpecialTicketTime) > 0) co_await Seconds(1);
  // The restart must follow the answer: the deadline held until then has already passed, and
  // waiting on it would send the next request at once.
  const auto showAndWaitAgain = [this] {
    RefreshMenuDatas();
    StartUpdateSpecialTicket();
  };
  WebServer::Instance()->SendSpecialTicketTick({this, showAndWaitAgain});
}

}  // namespace tambrel
