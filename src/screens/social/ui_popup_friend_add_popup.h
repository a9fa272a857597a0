#pragma once

#include <memory>

#include "engine/scene/world_state.h"
#include "web/state/game_user_data.h"

namespace tambrel {

// Asks before a player is added to, or taken off, the friend list.
class UIPopupFriendAddPopup {
 public:
  enum class TYPE { ADD = 0, DELETE = 1 };

  // PENDING: friends
  static UIPopupFriendAddPopup* Instance() { return &WorldState<UIPopupFriendAddPopup>(); }
  void Open(TYPE /*type*/, const std::shared_ptr<GameUserData>& /*user*/) {}
};

}  // namespace tambrel
