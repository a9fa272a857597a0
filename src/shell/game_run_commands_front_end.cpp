/*
 * Gives the web server's run commands their hold on the running game: the room number, empty
 * without a socket manager, and a reset of the rescued pet count.
 */
#include "core/web/web_server/run_commands_front_end.h"
#include "run/runner/pet.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

class GameRunCommands final : public RunCommandsFrontEnd {
 public:
  std::string GameRoomNumber() override {
    const auto sockets = SocketManager::Instance();
    return sockets ? sockets->GetGameServerRoomNumber() : "";
  }
  void ForgetRescuedPets() override { Pet::RescuePetNumber() = 0; }
};

const RunCommandsFrontEnd::GameOwn<GameRunCommands> kGameRunCommands;

}  // namespace
}  // namespace tambrel
