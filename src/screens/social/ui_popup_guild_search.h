#pragma once

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// Finds a guild to join.
class UIPopupGuildSearch {
 public:
  // PENDING: guilds
  static UIPopupGuildSearch* Instance() { return &WorldState<UIPopupGuildSearch>(); }
  void Open() { ShowNotOpenYet(); }
};

}  // namespace tambrel
