#include "server/handlers/handlers.h"

namespace tambrel::server {

CommandTable GameCommands() {
  CommandTable commands;
  AddClockCommands(commands);
  return commands;
}

}  // namespace tambrel::server
