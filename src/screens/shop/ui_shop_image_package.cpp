#include "screens/shop/ui_shop_image_package.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopImagePackage) {}

}  // namespace tambrel
