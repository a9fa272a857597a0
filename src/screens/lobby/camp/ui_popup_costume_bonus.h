#pragma once

#include <string>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// What a costume adds to its object.
class UIPopupCostumeBonus {
 public:
  // PENDING: camp
  static UIPopupCostumeBonus* Instance() { return &WorldState<UIPopupCostumeBonus>(); }
  void Open(const std::string& /*costumeID*/, bool /*isPreview*/, bool /*isCampSelect*/) { ShowNotOpenYet(); }
};

}  // namespace tambrel
