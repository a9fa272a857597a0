#pragma once

#include <string>
#include <vector>

namespace tambrel {

class Driver;

// Signs in at level 15 with three special tickets (and the account's other settings), asks for a battle's lobby
// server as the daily battle panel's start does, with the current team's character and ride, and quick-matches. It
// returns when the battle's race begins to load.
void StartBattle(Driver& driver, const std::vector<std::string>& settings);

}  // namespace tambrel
