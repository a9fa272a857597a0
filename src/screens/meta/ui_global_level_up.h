#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Celebrates the levels just gained, and hands out their rewards.
class UIGlobalLevelUp {
 public:
  // PENDING: rank-up overlay
  static UIGlobalLevelUp* Instance() { return &WorldState<UIGlobalLevelUp>(); }
  void Open(Callback<> /*onClose*/) {}
};

}  // namespace tambrel
