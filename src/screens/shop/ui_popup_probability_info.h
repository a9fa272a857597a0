#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

struct SelectBoxEventData;

// What a box can give, and how likely each is.
class UIPopupProbabilityInfo {
 public:
  // PENDING: shop
  static UIPopupProbabilityInfo* Instance() { return &WorldState<UIPopupProbabilityInfo>(); }
  // A shop, event, league or challenge box.
  void Open(const std::string& /*boxId*/) {}
  void Open(const std::string& /*boxId*/, const SelectBoxEventData& /*selectBoxEventData*/) {}
  // A boss's reward box.
  void Open(const std::string& /*boxId*/, int /*bossLevel*/) {}
};

}  // namespace tambrel
