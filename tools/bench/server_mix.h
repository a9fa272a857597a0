#pragma once

namespace tambrel {

// Fills the local server with many players, then has fifty more ask for the championship's and the friends' screens
// and run, all at once; prints how many commands it answers a second, how long they take, and what each command
// costs when it runs alone.
void MeasureServerMix();

}  // namespace tambrel
