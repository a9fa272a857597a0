#pragma once

#include <string>
#include <vector>

namespace tambrel {

class Driver;

// Signs in at level 15, with the account's other settings ("tickets=3 own=C005"), taps through the home screen's
// special button and the hub's boss card to the boss panel, taps its start and returns as the runner sets off. The
// boss is the one that the server offers on the driver's calendar day.
void StartBoss(Driver& driver, const std::vector<std::string>& settings);
// Its first step: the account set up at level 15 with those settings, and signed in to the lobby.
void SignInForBoss(Driver& driver, const std::vector<std::string>& settings);
// The same from the lobby, for a player already signed in.
void StartBossFromLobby(Driver& driver);
// Its two halves: from the lobby to the boss panel, and the panel's start.
void OpenBossPanel(Driver& driver);
void StartBossFromPanel(Driver& driver);

}  // namespace tambrel
