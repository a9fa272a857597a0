#include "drive/battle.h"

#include "drive/account.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "socket/socket_manager.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {

// Until the daily battle panel is there, this does what its start button will.
void StartBattle(Driver& driver, const std::vector<std::string>& settings) {
  AccountPreset preset;
  preset.Set("level=15");
  preset.Set("tickets=3");
  for (const std::string& setting : settings) preset.Set(setting);
  driver.FurnishAccount(std::move(preset));
  SignInToLobby(driver);

  const auto match = [] {
    GameData& user = GameData::Get();
    user.battlePlaySetting = {};
    user.battlePlaySetting.character = user.CurPlaySetting().character;
    user.battlePlaySetting.ride = user.CurPlaySetting().ride;
    SocketManager::Instance()->RequestQuickPlay(SocketManager::GAME_MODE::BATTLE, {});
  };
  bool refused = false;
  WebServer::Instance()->SendFindLobbyServer("BATTLE", "-1", match, [&refused](const P_Popup& popup) {
    refused = true;
    WebServer::Instance()->OpenServerPopup(popup);
  });
  driver.Until(
      [&] {
        const auto state = SocketManager::Instance()->GetGameState();
        return refused || state >= SocketManager::GAME_STATE::GAME_LOADING;
      },
      "the battle's race to load", 30);
  if (refused) throw StepFailure("the server found no battle to join");
}

}  // namespace tambrel
