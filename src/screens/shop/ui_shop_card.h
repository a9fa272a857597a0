#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class UIShopCardProduct;

// The shop's page of card boxes.
class UIShopCard : public Component {
  COMPONENT(UIShopCard, Component);

 public:
  void RefreshData();

  std::vector<Ref<UIShopCardProduct>> cardProducts;
};

}  // namespace tambrel
