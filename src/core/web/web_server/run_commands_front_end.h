#pragma once

#include <string>

#include "engine/scene/front_end_slot.h"

namespace tambrel {

// All that the commands of a run ask of the run and the sockets above them. The game's own lives with the shell.
class RunCommandsFrontEnd : public FrontEndSlot<RunCommandsFrontEnd> {
 public:
  virtual ~RunCommandsFrontEnd() = default;

  // The number of the game server's room that the player races in; empty outside one.
  virtual std::string GameRoomNumber() = 0;
  // A run has been granted: the pets that it rescues are counted from none.
  virtual void ForgetRescuedPets() = 0;
};

}  // namespace tambrel
