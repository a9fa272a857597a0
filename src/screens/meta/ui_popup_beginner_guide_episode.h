#pragma once

#include "app/game_options.h"
#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// Shows a new player around the story screen, once.
class UIPopupBeginnerGuideEpisode {
 public:
  // PENDING: beginner guide
  static UIPopupBeginnerGuideEpisode* Instance() { return &WorldState<UIPopupBeginnerGuideEpisode>(); }
  void Open() {
    GameOptions::SetBeginnerGuideEpisode();
    ShowNotOpenYet();
  }
};

}  // namespace tambrel
