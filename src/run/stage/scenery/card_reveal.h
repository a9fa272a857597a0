#pragma once

namespace tambrel {

// Turns over the cards of the box that a run has opened, as the player's state holds them, on the shop's card screen.
// That screen gives itself as the program starts; until then nothing is shown.
void RevealOpenedCards();
void SetCardRevealer(void (*reveal)());

}  // namespace tambrel
