#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The costume box and the special box, each sold in a gold run and a ruby run.
class UIShopCostumeBox : public Component {
  COMPONENT(UIShopCostumeBox, Component);

 public:
  // PENDING: shop
  void RefreshData(bool /*isCostumeBox*/) {}
};

}  // namespace tambrel
