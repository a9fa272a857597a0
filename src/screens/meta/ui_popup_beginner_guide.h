#pragma once

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// Suggests what a new player might do next.
class UIPopupBeginnerGuide {
 public:
  // PENDING: beginner guide
  static UIPopupBeginnerGuide* Instance() { return &WorldState<UIPopupBeginnerGuide>(); }
  static bool IsShowBeginnerGuide() { return false; }
  void Open() { ShowNotOpenYet(); }
};

}  // namespace tambrel
