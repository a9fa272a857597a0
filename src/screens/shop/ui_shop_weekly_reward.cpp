#include "screens/shop/ui_shop_weekly_reward.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopWeeklyReward) {}

}  // namespace tambrel
