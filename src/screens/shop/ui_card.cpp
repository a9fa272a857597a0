#include "screens/shop/ui_card.h"

namespace tambrel {

DEFINE_COMPONENT(UICard) {}

}  // namespace tambrel
