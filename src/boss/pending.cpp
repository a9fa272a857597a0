// The objects of the later bosses' stages that are only declared so far.
#include "boss/boss_d_item.h"
#include "boss/boss_e_bullet.h"
#include "boss/boss_e_item.h"
#include "boss/boss_f_bullet.h"
#include "boss/boss_f_item.h"
#include "boss/boss_f_monster.h"

namespace tambrel {

// PENDING: boss stages
DEFINE_COMPONENT(BossEItem) {}
DEFINE_COMPONENT(BossEBullet) {}
DEFINE_COMPONENT(BossFItem) {}
DEFINE_COMPONENT(BossFBullet) {}
DEFINE_COMPONENT(BossFMonster) {}

}  // namespace tambrel
