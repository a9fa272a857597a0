#pragma once

namespace tambrel {

// In a process of its own, signed in to the driver's own server: opens a box of ten cards in the lobby and kicks it
// open, as a player would, and prints what the card table's frames cost from the frame in which the box hands over to
// it until all cards lie on it; the table opened at once, as a card pack opens it; then the first deal drawn, and the
// peak memory from the first box's opening. Says whether it went through without a fault.
bool MeasureCardTableApart();

}  // namespace tambrel
