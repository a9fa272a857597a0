#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// A reward a day through the week.
class UIShopWeeklyReward : public Component {
  COMPONENT(UIShopWeeklyReward, Component);

 public:
  // PENDING: shop
  void RefreshData() {}
};

}  // namespace tambrel
