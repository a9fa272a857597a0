#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Gold and rubies for every rank the player reaches.
class UIShopRankUpBonus : public Component {
  COMPONENT(UIShopRankUpBonus, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
