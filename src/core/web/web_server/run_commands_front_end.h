#pragma once

#include <memory>
#include <string>

namespace tambrel {

// All that the commands of a run ask of the run and the sockets above them. The game's own lives with the shell.
class RunCommandsFrontEnd {
 public:
  virtual ~RunCommandsFrontEnd() = default;

  // The game's own, until another is installed.
  static RunCommandsFrontEnd& Current();
  static void Install(std::shared_ptr<RunCommandsFrontEnd> frontEnd);

  // The number of the game server's room that the player races in; empty outside one.
  virtual std::string GameRoomNumber() = 0;
  // A run has been granted: the pets that it rescues are counted from none.
  virtual void ForgetRescuedPets() = 0;
};

}  // namespace tambrel
