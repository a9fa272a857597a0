#pragma once

namespace tambrel {

class Driver;
struct FrameLog;

// Opens a box of ten cards in the lobby and kicks it open, as a player would, and prints what the card table's frames
// cost from the frame in which the box hands over to it until all cards lie on it; then the same deal drawn, its frames
// through the log, and the peak memory from the first box's opening.
void MeasureCardTable(Driver& driver, FrameLog& log);

}  // namespace tambrel
