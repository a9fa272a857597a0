#pragma once

namespace tambrel {

// Plays the real game on a simulated clock, and prints what its frames, loading and memory cost.
void MeasureGame();

}  // namespace tambrel
