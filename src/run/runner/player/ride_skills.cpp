// What a ride grants for as long as it is ridden.

#include <algorithm>
#include <string>

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Given in hunting mode and for infinite rides in place of a computed time.
constexpr float kEndlessRideSec = 999;

// By RideType. A test play has no owned rides to read them from.
constexpr const char* kTestPlaySkills[] = {"",         "GLIDE",  "HIGHJUMP",   "RAINBOW",   "MARGNET",
                                           "FIREBALL", "BUBBLE", "TRIPLEJUMP", "CANDYWORLD"};

// The one way of moving that a ride grants.
std::optional<SkillType> MovementOf(const GameAbilityData& abilities) {
  // The order is a ranking, and the first match wins: abilities that allow both gliding and flying
  // give GLIDE.
  if (abilities.IsGlidable()) return SkillType::GLIDE;
  if (abilities.IsHardLandable()) return SkillType::HARDLANDING;
  if (abilities.IsRainbowMakable()) return SkillType::RAINBOWMAKE;
  if (abilities.IsFlyable()) return SkillType::FLY;
  if (abilities.IsTripleJumpable()) return SkillType::TRIPLEJUMP;
  if (abilities.IsCandyWorld()) return SkillType::CANDYWORLD;
  return std::nullopt;
}

}  // namespace

void Player::SetRideSkills() {
  if (GameData::Get().IsTestPlay()) {
    // A ride of no known type leaves the abilities as they are.
    if (const std::string key = kTestPlaySkills[static_cast<size_t>(ride->GetRideType())]; !key.empty()) {
      abilityData.SetRideSkill(key);
    }
  } else {
    // The abilities have to be filled in before the rest, since the ride's length and its movement
    // are both read from them.
    abilityData.SetAbilityFromRideCode(ride->GetRideCode());
  }
  StartRideRandomSkill();

  const float sec = RideSec();
  // All the skills of the ride get the same seconds, so they are due to end together with it.
  StartSkill(SkillType::RIDE, sec);
  if (const auto movement = MovementOf(abilityData)) StartRideMovement(*movement, sec);
  // Another player's runner gets the ride and its movement, but not the magnet, fireballs or
  // bubbles.
  if (!isControllPlayer) return;
  if (abilityData.IsRideMagnet()) StartSkill(SkillType::RIDEMAGNET, sec);
  if (abilityData.IsAutoFireball()) StartSkill(SkillType::AUTOFIREBALL, sec);
  if (abilityData.IsAutoBubble()) StartSkill(SkillType::AUTOBUBBLE, sec);
}

float Player::RideSec() {
  if (GamePlay::IsHuntingMode() || GamePlay::Instance()->IsInfinityRide()) return kEndlessRideSec;
  const float bonusSec = abilityData.GetAddRideTimeValue(static_cast<int>(ride->GetRideType()));
  // A negative bonus is ignored: 10 seconds with a bonus of 3 make 13, with a bonus of -1 they
  // stay 10.
  return abilityData.GetRideSec() + std::max(bonusSec, 0.0f);
}

void Player::StartRideMovement(SkillType movement, float sec) {
  using enum SkillType;
  // A movement left from before must not run beside the new one. CANDYWORLD is not in the list, so
  // entering it stops all five.
  for (const SkillType other : {GLIDE, FLY, HARDLANDING, RAINBOWMAKE, TRIPLEJUMP}) {
    if (other != movement) StopSkill(other);
  }
  movement == CANDYWORLD ? EnterCandyWorld(sec) : StartSkill(movement, sec);
}

void Player::RemoveRideSkills() {
  // Without a ride nothing is taken away, so this has to run before the ride is let go.
  if (!ride) return;
  abilityData.RemoveRideSkill();
  using enum SkillType;
  StopSkills(
      {GLIDE, FLY, HARDLANDING, RAINBOWMAKE, AUTOFIREBALL, RIDEMAGNET, AUTOBUBBLE, TRIPLEJUMP, CANDYWORLD, RIDE});
  // Outside boss play the runner is covered by a ghost skill for a while after losing the ride's
  // skills.
  if (!GamePlayData::Get().isBossPlay) StartGhostSkill(false, kGhostSecAfterRide);
}

}  // namespace tambrel
