#include "screens/shop/ui_shop_costume_box.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopCostumeBox) {}

}  // namespace tambrel
