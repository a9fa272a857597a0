// The objects of the later bosses' stages that are only declared so far.
#include "boss/boss_c_item.h"
#include "boss/boss_d_item.h"
#include "boss/boss_e_bullet.h"
#include "boss/boss_e_item.h"

namespace tambrel {

// PENDING: boss stages
DEFINE_COMPONENT(BossCItem) {}
DEFINE_COMPONENT(BossDItem) {}
DEFINE_COMPONENT(BossEItem) {}
DEFINE_COMPONENT(BossEBullet) {}

}  // namespace tambrel
