#pragma once

#include <functional>

namespace tambrel {

class Driver;

// Taps through the title as a player would, agreeing to the terms and the download and taking the offered nickname,
// until `isFarEnough` holds. No other question is answered.
void PressOnThroughTitle(Driver& driver, const std::function<bool()>& isFarEnough);

// From a running game's splash or title to the lobby, with its loading screen gone: as a new player, or as the one
// that the data folder holds.
void SignInToLobby(Driver& driver);

}  // namespace tambrel
