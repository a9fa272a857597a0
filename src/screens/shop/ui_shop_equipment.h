#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The shop's page of equipment boxes and the day's piece of equipment.
class UIShopEquipment : public Component {
  COMPONENT(UIShopEquipment, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
