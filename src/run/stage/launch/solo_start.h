#pragma once

#include "engine/scene/callback.h"

namespace tambrel {

class AudioManager;

// Covers the screen, fades the music, asks the server for a run with the current team and launches it. `stage` counts
// from 0. After a refusal has been shown, the screen is uncovered and `onRefused` is called.
void StartSoloChampionship(int stage, AudioManager& music, Callback<> onRefused = {});

}  // namespace tambrel
