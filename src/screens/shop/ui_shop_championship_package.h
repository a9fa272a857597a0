#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The packages that open as the player climbs the leagues.
class UIShopChampionshipPackage : public Component {
  COMPONENT(UIShopChampionshipPackage, Component);

 public:
  // PENDING: shop
  void RefreshDatas() {}
};

}  // namespace tambrel
