#include "screens/modes/ui_challenge_shop_product.h"

namespace tambrel {

DEFINE_COMPONENT(UIChallengeShopProduct) {}

}  // namespace tambrel
