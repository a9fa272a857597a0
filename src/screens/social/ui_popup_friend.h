#pragma once

#include <cstdint>
#include <memory>

#include <boost/describe/enum.hpp>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"
#include "web/state/game_user_data.h"

namespace tambrel {

// The player's friends, and the ways to find more.
class UIPopupFriend {
 public:
  // PENDING: friends
  static UIPopupFriend* Instance() { return &WorldState<UIPopupFriend>(); }
  enum class Type : std::int32_t { FRIENDLIST = 0, FRIENDADD = 1, FRIENDREQUEST = 2, FRIENDINVITE = 3 };
  BOOST_DESCRIBE_NESTED_ENUM(Type, FRIENDLIST, FRIENDADD, FRIENDREQUEST, FRIENDINVITE)
  void Open(Type) { ShowNotOpenYet(); }
};

// Asks before a player is added to, or taken off, the friend list.
class UIPopupFriendAddPopup {
 public:
  enum class TYPE : std::int32_t { ADD = 0, DELETE = 1 };

  // PENDING: friends
  static UIPopupFriendAddPopup* Instance() { return &WorldState<UIPopupFriendAddPopup>(); }
  void Open(TYPE /*type*/, const std::shared_ptr<GameUserData>& /*record*/) {}
};

}  // namespace tambrel
