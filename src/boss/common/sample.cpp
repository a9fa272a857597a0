// A demonstration of the moves and the dissolve, for trying out a rig.

#include "boss/boss_common.h"

namespace tambrel {

// PENDING: boss stages
void BossCommon::SampleCode(Player& /*player*/) {}

}  // namespace tambrel
