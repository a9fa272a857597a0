#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// The player's friends, and the ways to find more.
class UIPopupFriend {
 public:
  // PENDING: friends
  static UIPopupFriend* Instance() { return &WorldState<UIPopupFriend>(); }
  enum class TabType { FRIENDLIST, FRIENDADD, FRIENDREQUEST, FRIENDINVITE };
  BOOST_DESCRIBE_NESTED_ENUM(TabType, FRIENDLIST, FRIENDADD, FRIENDREQUEST, FRIENDINVITE)
  void Open(TabType) { ShowNotOpenYet(); }
};

}  // namespace tambrel
