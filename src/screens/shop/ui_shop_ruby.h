#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The shop's page of rubies.
class UIShopRuby : public Component {
  COMPONENT(UIShopRuby, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
