#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// An invitation to a race's room.
class UIGlobalInviteGame {
 public:
  // PENDING: multiplayer rooms
  static UIGlobalInviteGame* Instance() { return &WorldState<UIGlobalInviteGame>(); }
  void Open(const std::string& /*message*/) {}
  void Disappear() {}
};

}  // namespace tambrel
