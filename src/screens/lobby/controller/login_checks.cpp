/*
 * Runs the lobby's checks one after another, each step handing the next one on as a callback: the
 * guild master question, the system popups, the acquired missions, then the notice or the
 * championship box. The notice process and the two timed checks start only in the last step, so a
 * step that drops its callback holds them back.
 */
#include <utility>

#include "core/app/game_options.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "screens/lobby/home/ui_lobby_box.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/shop/ui_popup_championship_box.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Not at the day's first visit, which has enough to show.
bool IsBoxWorthShowing() {
  const GameData& data = GameData::Get();
  return data.isShowChampionshipBoxAtLogin && GameOptions::GetTodayLoginCount() >= 2 && UILobbyBox::IsOpenable() &&
         data.IsCompletedTutorial("TUTO_CHAMP2");
}

}  // namespace

void Lobby::CheckTakeGuildMasterPopup() {
  // The exchange clears the flag while reading it, so the question is asked once each time the
  // flag is set.
  if (!std::exchange(GameData::Get().isTakeGuildMaster, false)) return CheckSystemPopup();

  const Callback<> goOn{this, &Lobby::CheckSystemPopup};
  const auto showOutcome = [goOn] {
    // Read inside the callback, because the result is known only after the server's reply.
    const bool isTaken = GameData::Get().isSuccesTakeGuildMaster;
    const char* key = isTaken ? "SYSTEM_POPUP_TAKE_GUILD_MASTER_SUCCESS" : "SYSTEM_POPUP_TAKE_GUILD_MASTER_FAIL";
    UISystemPopup::Instance()->Open(TextDataManager::GetText(key), goOn);
  };
  // Both answers lead on to CheckSystemPopup: one directly, the other through the request and the
  // popup with its outcome.
  UISystemPopup::Instance()->Open(TextDataManager::GetText("SYSTEM_POPUP_TAKE_GUILD_MASTER"), goOn,
                                  [showOutcome] { WebServer::Instance()->SendTakeGuildMaster(showOutcome); });
}

void Lobby::CheckSystemPopup() {
  SystemPopupManager::Instance()->OpenSystemPopups({this, &Lobby::CheckAcquireMission});
}

void Lobby::CheckAcquireMission() {
  MissionManager::Instance()->CheckAcquireMissionDisaplay({this, &Lobby::CheckNoticePopupAtLogin});
}

void Lobby::CheckNoticePopupAtLogin() {
  GameData& data = GameData::Get();
  // Comes before IsBoxWorthShowing, which reads today's count.
  GameOptions::CheckLoginCount();
  // The player may have gone to another menu while the earlier popups were open. The window is
  // then left out, but the calls below still run.
  if (menuState == MenuState::Lobby) {
    if (data.isShowNoticeAtLogin) {
      UIPopupEvent::Instance()->Open("");
    } else if (IsBoxWorthShowing()) {
      UIPopupChampionshipBox::Instance()->Open(data.championshipLeague);
    }
  }
  data.ShowNoticeProcess();
  StartCheckChamponshipReset();
  StartUpdateSpecialTicket();
}

}  // namespace tambrel
