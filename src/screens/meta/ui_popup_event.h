#pragma once

#include <string>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// The running events and notices.
class UIPopupEvent {
 public:
  // PENDING: event screens
  static UIPopupEvent* Instance() { return &WorldState<UIPopupEvent>(); }
  void Open(const std::string& /*eventId*/) { ShowNotOpenYet(); }
};

}  // namespace tambrel
