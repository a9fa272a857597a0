// The flights of an item: into the boss, off past a rushing boss, out of a box, and the bombs.

#include "boss/boss_item.h"

namespace tambrel {

// PENDING: boss stages
void BossItem::StartBossAttackProcess() {}

void BossItem::StartStarBallProcess() {}

}  // namespace tambrel
