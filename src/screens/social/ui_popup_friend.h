#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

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

}  // namespace tambrel
