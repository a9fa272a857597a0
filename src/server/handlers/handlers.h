#pragma once

#include "server/command_table.h"

namespace tambrel::server {

// Every feature's handlers in one table.
CommandTable GameCommands();

// One for each source file of this folder.
void AddClockCommands(CommandTable& commands);

}  // namespace tambrel::server
