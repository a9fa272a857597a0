#pragma once

namespace tambrel {

// The kinds of shot in the dragon's stage.
enum class BossEBulletType { None, BossESkill, BossEFightPhase, BossEReflect };

}  // namespace tambrel
