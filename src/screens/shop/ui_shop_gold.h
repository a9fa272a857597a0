#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The shop's page of gold, bought with rubies.
class UIShopGold : public Component {
  COMPONENT(UIShopGold, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
