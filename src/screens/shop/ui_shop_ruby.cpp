#include "screens/shop/ui_shop_ruby.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopRuby) {}

}  // namespace tambrel
