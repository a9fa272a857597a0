#pragma once

namespace tambrel {

// The effects that a runner carries with it, in the order of its template.
enum class RunnerEffect {
  MAGNET,
  JUMP2,
  SHIELD_LOW,
  SHIELD_1,
  WARP_1,
  WARP_2,
  WARP_3,
  SHIELD_HIT,
  SHIELD_END,
  FIRE_DEBUFF,
  ICE_DEBUFF,
  ITEMBUBBLE,
  RING,
  BOSS_CLOCK,
  SHIELD_PICKUP,
  RAINBOW_DUST,
  SLOW,
  BOOSTER,
  POISON,
};

inline constexpr int kRunnerEffectCount = static_cast<int>(RunnerEffect::POISON) + 1;

}  // namespace tambrel
