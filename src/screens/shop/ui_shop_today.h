#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The day's cards, turned over one by one.
class UIShopToday : public Component {
  COMPONENT(UIShopToday, Component);

 public:
  // PENDING: shop
  void RefreshData(bool /*isInit*/) {}
};

}  // namespace tambrel
