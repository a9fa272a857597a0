#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

// An offer shown as one picture.
class UIShopImagePackage : public Component {
  COMPONENT(UIShopImagePackage, Component);

 public:
  // PENDING: shop
  void RefreshData(const std::string& /*imagePackageKey*/) {}
};

}  // namespace tambrel
