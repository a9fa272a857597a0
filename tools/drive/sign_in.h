#pragma once

#include <functional>

#include "server/command_table.h"

namespace tambrel {

class Driver;

// Taps through the title as a player would, agreeing to the terms and the download and taking the offered nickname,
// until `isFarEnough` holds. No other question is answered.
void PressOnThroughTitle(Driver& driver, const std::function<bool()>& isFarEnough);

// From a running game's splash or title to the lobby, with its loading screen gone: as a new player, or as the one
// that the data folder holds.
void SignInToLobby(Driver& driver);
// As a new player, who meets the opening movie and then the first run: returns once that run has been built and its
// loading screen is gone. Only with the driver's own server, and before the player has signed in.
void SignInToFirstRun(Driver& driver);

// Gives the account the step that the opening movie and the first run complete, as a restored account has it, so
// that the title goes on to the lobby.
void GiveFirstRunStep(server::Call& call);
// The game's commands, with that step given at every sign-in: for a test's own server that players reach the lobby
// of as new players.
server::CommandTable CommandsPastFirstRun();

}  // namespace tambrel
