#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// Lists the daily missions, scrolls and achievements, and claims their rewards.
class UIPopupMission {
 public:
  // PENDING: mission screens
  static UIPopupMission* Instance() { return &WorldState<UIPopupMission>(); }
  enum class TabType { DEFAULT, ACHIEVEMENT, DAILY, SCROLL };
  BOOST_DESCRIBE_NESTED_ENUM(TabType, DEFAULT, ACHIEVEMENT, DAILY, SCROLL)
  static bool IsOpen() { return false; }
  void Open(TabType) { ShowNotOpenYet(); }
};

}  // namespace tambrel
