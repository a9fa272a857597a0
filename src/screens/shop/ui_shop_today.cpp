#include "screens/shop/ui_shop_today.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopToday) {}

}  // namespace tambrel
