#include "screens/shop/ui_shop_card.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopCard) {}

}  // namespace tambrel
