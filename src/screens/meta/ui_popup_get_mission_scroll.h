#pragma once

#include <memory>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"
#include "web/state/mission_data.h"

namespace tambrel {

// Unrolls a scroll mission that the player has just acquired.
class UIPopupGetMissionScroll {
 public:
  // PENDING: mission screens
  static UIPopupGetMissionScroll* Instance() { return &WorldState<UIPopupGetMissionScroll>(); }
  void Open(const std::shared_ptr<MissionData>& /*record*/, const Callback<>& onClosed) { onClosed(); }
};

}  // namespace tambrel
