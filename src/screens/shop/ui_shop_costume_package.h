#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

// A season's package, paid out a day at a time.
class UIShopCostumePackage : public Component {
  COMPONENT(UIShopCostumePackage, Component);

 public:
  // PENDING: shop
  void RefreshDatas(const std::string& /*eventID*/) {}
};

}  // namespace tambrel
