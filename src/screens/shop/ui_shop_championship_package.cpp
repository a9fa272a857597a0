#include "screens/shop/ui_shop_championship_package.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopChampionshipPackage) {}

}  // namespace tambrel
