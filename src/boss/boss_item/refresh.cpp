// An item's frame: its bounce out of a box, its flight, and what it does to the runner it meets.

#include "boss/boss_item.h"

namespace tambrel {

// PENDING: boss stages
void BossItem::Refresh(Player& /*player*/) {}

}  // namespace tambrel
