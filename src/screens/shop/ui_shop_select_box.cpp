#include "screens/shop/ui_shop_select_box.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopSelectBox) {}

}  // namespace tambrel
