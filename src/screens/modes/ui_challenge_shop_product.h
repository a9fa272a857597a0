#pragma once

#include "engine/scene/component.h"
#include "resources/tables/price_data.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

// One product of the challenge shop, bought with challenge keys.
class UIChallengeShopProduct : public Component {
  COMPONENT(UIChallengeShopProduct, Component);

 public:
  // PENDING: challenges
  void RefreshData(const PriceData& /*priceData*/) {}
  void OnClickPurchase() { ShowNotOpenYet(); }
};

}  // namespace tambrel
