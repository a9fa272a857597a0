#pragma once

namespace tambrel {

// A championship quick play of four on the local server, in a process of its own: the bench's client and three
// tambrel-drive clients, all new players, matched together; the bench's runner autoplays beside the three copies,
// which their drivers autoplay too, and its frames are measured as the single run's are. Called before this process
// has started anything. Says whether the race went through without a fault.
bool MeasureRaceApart();

}  // namespace tambrel
