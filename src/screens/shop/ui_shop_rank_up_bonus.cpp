#include "screens/shop/ui_shop_rank_up_bonus.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopRankUpBonus) {}

}  // namespace tambrel
