#pragma once

namespace tambrel {

// Has clients sign in and play against the local server, as the game does, and prints how many commands it answers
// a second and how long they take.
void MeasureServer();

}  // namespace tambrel
