#pragma once

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// The best players and guilds.
class UIPopupTop100 {
 public:
  // PENDING: top 100
  static UIPopupTop100* Instance() { return &WorldState<UIPopupTop100>(); }
  void Open() { ShowNotOpenYet(); }
};

}  // namespace tambrel
