#pragma once

namespace tambrel {

// The timed effects that a runner can be under. The numbers index its slots, and travel in races.
enum class SkillType {
  MAGNET,
  RIDE,
  GLIDE,
  GHOST,
  SHIELD,
  FIRE_DEBUFF,
  ICE_DEBUFF,
  POISON_DEBUFF,
  STRONG,
  FLY,
  OBJECTGRADECHANGE,
  STARGRADECHANGE,
  WINGSTARGRADECHANGE,
  MONSTERGRADECHANGE,
  COMBOFEVER,
  SCOREBONUS,
  COINBONUS,
  GHOST_DEBUFF,
  HARDLANDING,
  RAINBOWMAKE,
  AUTOFIREBALL,
  SLOW_DEBUFF,
  FAST_BUFF,
  RIDEMAGNET,
  RINGGRADECHANGE,
  ABSOLUTEBUBBLE,
  ITEMBUBBLE,
  AUTOBUBBLE,
  TRIPLEJUMP,
  RIDESCOREBUFF,
  CANDYWORLD,
  GIANT,
  CANDYCHANGE,
};

inline constexpr int kSkillTypeCount = static_cast<int>(SkillType::CANDYCHANGE) + 1;

}  // namespace tambrel
