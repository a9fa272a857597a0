#pragma once

namespace tambrel {

// The kinds of the cloud boss's objects. The numbers of the auras are also the damage types that they pass to the boss.
enum class BossCItemType { None, RainbowCloud, DarkCloud, RainbowAura, DarkAura, Lightning };

// The kinds of the dragon's attacks.
enum class BossEItemType { None, WaterBall, WaterMirror, IceBall, IceMirror, IceSpear };

}  // namespace tambrel
