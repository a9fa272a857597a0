// The boss's health.

#include <algorithm>

#include "run/boss/boss_common.h"

namespace tambrel {

void BossCommon::Damage(float damage, int /*type*/) { SetHealth(std::max(0.0f, GetHealth() - damage)); }

void BossCommon::Recovery(float recovery) { SetHealth(std::min(maxHealth, GetHealth() + recovery)); }

}  // namespace tambrel
