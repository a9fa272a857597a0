#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

// Offers the package that pays out as the player climbs the leagues.
class UIPopupChampionshipPackage {
 public:
  // PENDING: package offers
  static UIPopupChampionshipPackage* Instance() { return &WorldState<UIPopupChampionshipPackage>(); }
  void Open() {}
};

}  // namespace tambrel
