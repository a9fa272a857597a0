#include "screens/shop/ui_shop_gold.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopGold) {}

}  // namespace tambrel
