#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The shop's page of card boxes.
class UIShopCard : public Component {
  COMPONENT(UIShopCard, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
