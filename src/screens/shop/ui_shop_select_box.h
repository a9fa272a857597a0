#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// One object's cards, each purchase giving the next reward.
class UIShopSelectBox : public Component {
  COMPONENT(UIShopSelectBox, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
