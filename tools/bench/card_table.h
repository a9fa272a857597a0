#pragma once

namespace tambrel {

class Driver;

// Opens a box of ten cards in the lobby and kicks it open, as a player would, and prints what the card table's frames
// cost from the frame in which the box hands over to it until all cards lie on it.
void MeasureCardTable(Driver& driver);

}  // namespace tambrel
