// What the UI kit's windows and the system popup ask of the lobby.

#include <string>

#include "screens/lobby/lobby.h"
#include "ui/windows/lobby_host.h"
#include "ui/windows/popup_stack.h"
#include "ui/windows/system_actions.h"

namespace tambrel {
namespace {

// Each answer is the lobby's of the moment, as in its own operations.
class GameLobbyHost final : public LobbyHost {
 public:
  PopupStack& Popups() override { return *Lobby::Instance()->popupStack; }
  Ref<Camera> MainCamera() override { return Lobby::Instance()->lobbyMainCamera; }
  Ref<AudioManager> Audio() override {
    const Ref<Lobby> lobby = Lobby::Instance();
    return lobby ? lobby->audioManager : nullptr;
  }
  void GoBack() override { Lobby::Instance()->GoBack(); }
  void SetTouchable(bool value) override { Lobby::Instance()->SetTouchable(value); }
};

const LobbyHost::GameOwn<GameLobbyHost> kGameLobbyHost;

const SystemActionsIn kLobbyActions("Lobby", [](const std::string& action, const std::string& link) {
  Lobby::Instance()->ExecuteSystemAction(action, link);
});

}  // namespace
}  // namespace tambrel
