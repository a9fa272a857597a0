#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// The shop and its pages.
class UIShopPanel {
 public:
  // PENDING: shop
  static UIShopPanel* Instance() { return &WorldState<UIShopPanel>(); }
  void Open(const std::string& /*shopType*/) {}
};

}  // namespace tambrel
