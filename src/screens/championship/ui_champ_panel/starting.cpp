/*
 * Starts a championship run from the lobby page: alone, by quick play with others, or by way of
 * the room popup. The solo button and the tutorial both end in StartSingleGame, while quick play
 * first finds a lobby server and then asks the socket client for a match.
 */
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "run/stage/launch/solo_start.h"
#include "run/stage/launch/ui_global_championship_end.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_championship_stage_warp.h"
#include "screens/championship/ui_popup_champ_room_info.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"

namespace tambrel {

void UIChampPanel::PlayTutorialGameStart() {
  constexpr char kStep[] = "TUTO_CHAMP1";
  // The cover goes up before the possible wait for the server and comes down in StartSingleGame. A
  // step already completed skips the request and starts at once.
  objCover->SetActive(true);
  if (GameData::Get().IsCompletedTutorial(kStep)) return StartSingleGame();
  WebServer::Instance()->SendTutorialClear(kStep, {this, &UIChampPanel::StartSingleGame});
}

void UIChampPanel::StartSingleGame() {
  objCover->SetActive(false);
  StartSoloChampionship(uiStageWarp->SelectedStage(), *Lobby::Instance()->audioManager, {});
}

void UIChampPanel::OnClickQuickPlay() { UIGlobalChampionshipEnd::StartOrWarn({this, &UIChampPanel::FindLobbyServer}); }

void UIChampPanel::FindLobbyServer() {
  const auto match = [this] {
    objCover->SetActive(false);
    // The socket client may be absent when the server's answer arrives, in which case no match is
    // requested. The cover is lowered before this test, so it comes down either way.
    if (const Ref<SocketManager> socket = SocketManager::Instance()) {
      socket->RequestQuickPlay(SocketManager::GAME_MODE::CHAMPION_SHIP, {});
    }
  };
  const auto report = [this](const P_Popup& error) {
    objCover->SetActive(false);
    WebServer::Instance()->OpenServerPopup(error);
  };
  WebServer::Instance()->SendFindLobbyServer("COOP", UIPopupChampRoomInfo::kAnyRoom, {this, match}, {this, report});
}

void UIChampPanel::OnClickRoom() { UIPopupChampRoomInfo::Instance()->Open(); }

}  // namespace tambrel
