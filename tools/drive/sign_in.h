#pragma once

#include <functional>
#include <string_view>

#include "server/command_table.h"

namespace tambrel {

class Driver;

// Taps through the title as a player would, agreeing to the terms and the download and taking the offered nickname,
// until `isFarEnough` holds. No other question is answered.
void PressOnThroughTitle(Driver& driver, const std::function<bool()>& isFarEnough);

// From a running game's splash or title to the lobby, with its loading screen gone: as a new player, or as the one
// that the data folder holds. Another server is told that the player has been shown every step of the game, by the
// game's own reports, which pay what they pay.
void SignInToLobby(Driver& driver);
// The same for a player who has the first run behind them but none of the lobby's tutorials. Only with the driver's
// own server.
void SignInToTutorials(Driver& driver);
// As a new player on a new device, who meets the opening movie and then the first run: returns once that run has been
// built and its loading screen is gone. Only with the driver's own server, and before the player has signed in.
void SignInToFirstRun(Driver& driver);

// Gives the account steps of the game that the player has been shown ("TUTO_START,TUTO_SHOP"), as a restored account
// has them.
void GiveSteps(server::Call& call, std::string_view steps);
// The game's commands, with every step given at every sign-in: for a test's own server that players reach the lobby
// of as new players, and meet no tutorial in.
server::CommandTable CommandsPastTutorials();

}  // namespace tambrel
