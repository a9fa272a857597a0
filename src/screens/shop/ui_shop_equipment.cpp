#include "screens/shop/ui_shop_equipment.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopEquipment) {}

}  // namespace tambrel
