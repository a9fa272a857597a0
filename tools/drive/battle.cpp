/*
 * Brings the driver from sign-in to a battle that has begun to load, or throws StepFailure with
 * what the popup shows. The account is furnished first, since it takes effect at sign-in; then a
 * lobby server is sought, and a quick play is asked of it.
 */
#include "drive/battle.h"

#include <fmt/format.h>

#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The server's refusal comes in its own popup.
bool IsRefused() {
  // A popup that does not exist, or is hidden, is no refusal.
  const auto popup = InstanceSlot<UISystemPopup>();
  return popup && popup->GetNode().IsActiveInHierarchy();
}

}  // namespace

// Until the daily battle panel is there, this does what its start button will.
void StartBattle(Driver& driver, const std::vector<std::string>& settings) {
  // On another server the account is as that server keeps it.
  if (driver.HasOwnServer()) {
    AccountPreset preset;
    // The defaults go in first, and the caller's settings after them.
    preset.Set("level=15");
    preset.Set("tickets=3");
    for (const std::string& setting : settings) preset.Set(setting);
    driver.FurnishAccount(std::move(preset));
  }
  SignInToLobby(driver);

  const auto match = [] {
    GameData& user = GameData::Get();
    // Cleared first, so that nothing of an earlier battle's setting remains beside the character
    // and ride.
    user.battlePlaySetting = {};
    user.battlePlaySetting.character = user.CurPlaySetting().character;
    user.battlePlaySetting.ride = user.CurPlaySetting().ride;
    SocketManager::Instance()->RequestQuickPlay(SocketManager::GAME_MODE::BATTLE, {});
  };
  bool refused = false;
  // Noting the refusal as well as showing it ends the wait below early.
  WebServer::Instance()->SendFindLobbyServer("BATTLE", "-1", match, [&refused](const P_Popup& popup) {
    refused = true;
    WebServer::Instance()->OpenServerPopup(popup);
  });
  const Ref<SocketManager> sockets = SocketManager::Instance();
  const bool loading = driver.StepUntil(
      [&] { return refused || IsRefused() || sockets->GetGameState() >= SocketManager::GAME_STATE::GAME_LOADING; }, 30);
  // Asked before `loading`, which a refusal makes true as well.
  if (refused || IsRefused())
    throw StepFailure("the server found no battle to join:\n" + DescribeTree("UISystemPopup"));
  if (!loading) {
    throw StepFailure(fmt::format("no battle began to load: the socket manager waits in state {}, on server {}\n{}",
                                  static_cast<int>(sockets->GetGameState()), static_cast<int>(sockets->GetServerType()),
                                  DescribeTree("UISystemPopup")));
  }
}

}  // namespace tambrel
