#pragma once

namespace tambrel {

// Plays the ghost king's bonus stage on its own maps, in a process of its own, and measures the frames of a jackpot
// payout once a first one has warmed the pools: from the fifth gold kill until the slots are emptied. Says whether it
// went through without a fault.
bool MeasureGhostJackpotApart();

}  // namespace tambrel
