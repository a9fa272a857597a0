#pragma once

#include "hud/mode_hud.h"

namespace tambrel {

// The HUD of an episode.
class UIGamePlayEpisode : public ModeHud {
 public:
  // PENDING: episodes
  void HideEpisodeUI() {}
  void ShowEpisodeFinish() {}
  void HideEpisodeFinish() {}
};

}  // namespace tambrel
