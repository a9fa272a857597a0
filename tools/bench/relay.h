#pragma once

namespace tambrel {

// Races four players on the local server while ten guild members chat as fast as the server lets them and fifty
// players run the championship's commands, and prints how long a racer's action takes to reach another racer.
void MeasureRelayUnderChat();

}  // namespace tambrel
