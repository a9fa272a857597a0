#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// The player's messages and presents.
class UIPopupInbox {
 public:
  // PENDING: inbox
  static UIPopupInbox* Instance() { return &WorldState<UIPopupInbox>(); }
  enum class State : std::int32_t { Default = 0, Letter = 1, Invite = 2, System = 3 };
  void Open(State) { ShowNotOpenYet(); }
  bool IsOpen() const { return false; }
  void RemoveInviteMessage(const std::string& /*roomNumber*/, bool /*isRefresh*/) {}
};

}  // namespace tambrel
