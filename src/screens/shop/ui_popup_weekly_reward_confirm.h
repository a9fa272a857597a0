#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Asks before the week's reward is taken.
class UIPopupWeeklyRewardConfirm {
 public:
  // PENDING: shop
  static UIPopupWeeklyRewardConfirm* Instance() { return &WorldState<UIPopupWeeklyRewardConfirm>(); }
  void Open(const std::string& /*text*/, Callback<> /*onOk*/) {}
};

}  // namespace tambrel
