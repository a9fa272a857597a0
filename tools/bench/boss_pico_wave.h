#pragma once

namespace tambrel {

// The first boss's ground pico waves, in a process of its own: the frames of a pico skill once an earlier one has
// warmed the pools. True when it ran without a fault.
bool MeasureBossPicoWaveApart();

}  // namespace tambrel
