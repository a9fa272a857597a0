#pragma once

namespace tambrel {

// Plays a practice run, a challenge, a thema run and an episode's mission stage, each in a process of its own and
// started by taps from its own screen, for an account that a long game would have left, and measures their frames as
// the championship run's are: frame time and allocations, the frame rate when every frame is rasterised, and the
// run's peak of resident memory. The driver keeps its own local server, which can set up the account. Called before
// this process has started anything. Says whether every run went through without a fault.
bool MeasureModesApart();

}  // namespace tambrel
