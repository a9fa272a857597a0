#include "screens/shop/ui_shop_costume_package.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopCostumePackage) {}

}  // namespace tambrel
