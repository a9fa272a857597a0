// The objects of the later bosses' stages that are only declared so far.
#include "boss/boss_d_item.h"

namespace tambrel {

// PENDING: boss stages
DEFINE_COMPONENT(BossDItem) {}

}  // namespace tambrel
