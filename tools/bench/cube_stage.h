#pragma once

namespace tambrel {

// Plays the cube's bonus stage on its own maps, in a process of its own, and measures ten seconds of frames once the
// cube has grown to 4×4 and settled. Says whether it went through without a fault.
bool MeasureCubeStageApart();

}  // namespace tambrel
