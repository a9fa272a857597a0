/*
 * Starts and ends the special moves: gliding, hard landing, laying a rainbow, the triple jump and
 * flying. A start sets the move's flags and takes over the vertical speed, by a take-off or by a
 * lock that the matching end must release. Moves are reported over the socket when this runner's
 * data may be sent. Gliding and flying have an end of their own here, while the others only have a
 * start.
 */
#include <algorithm>

#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kGlideDropSpeed = -2;
// With less flying left than this, the runner stays on the ground.
constexpr float kLeastFlySec = 0.2f;

struct FlySpeeds {
  float up;
  float upAcceleration;
  float down;
  float downAcceleration;
};

// Empty for a runner on foot or on a ride with another code; the callers then set no lock and
// leave the speed as it is.
std::optional<FlySpeeds> FlySpeedsOf(const Player& runner) {
  if (!runner.IsRide()) return {};
  const std::string& code = runner.GetRideBaseCode();
  if (code == "R004") {
    return FlySpeeds{PLAYER_R004_FLY_MOVE_UP_SPEED, PLAYER_R004_FLY_MOVE_UP_ACC, PLAYER_R004_FLY_MOVE_DOWN_SPEED,
                     PLAYER_R004_FLY_MOVE_DOWN_ACC};
  }
  if (code == "R005" || code == "R006") {
    return FlySpeeds{PLAYER_R005_FLY_MOVE_UP_SPEED, PLAYER_R005_FLY_MOVE_UP_ACC, PLAYER_R005_FLY_MOVE_DOWN_SPEED,
                     PLAYER_R005_FLY_MOVE_DOWN_ACC};
  }
  return {};
}

}  // namespace

void Player::StartGlide() {
  StopRotatingAnimationEffect();
  // StopGlide clears only isGlide; hasGlided keeps the record that a glide took place.
  hasGlided = isGlide = true;
  if (abilityData.GetScoreBonusWhileGlideWithRideRate() > 0) StartRideScoreBuff();
  LockDropSpeed(kGlideDropSpeed);
  glideEndTime = StageClock::Get().time + abilityData.GetGlideSec();
  if (isRide) {
    aniStatus = STATUS::GLIDE;
    // The animation keeps pace with the run: at CHAR_ANI_SPEED_BASE it plays at rideSpeedRate, at
    // double that speed twice as fast.
    StartAnimation("glide", true, speed / CHAR_ANI_SPEED_BASE * rideSpeedRate);
    PlayOwnSound("SFX_RIDE_R001");
  } else {
    DropDownAnimation();
  }
  if (IsSocketDataSendable()) SocketManager::Instance()->SendGlideStart(GetX(), GetY());
}

void Player::EndGlide() {
  // The fall after the glide counts from this height, not from the top of the jump before it.
  jumpTopPosY = GetY();
  StopGlide();
  DropDownAnimation();
  if (IsSocketDataSendable()) SocketManager::Instance()->SendGlideEnd(GetX(), GetY());
}

// Ends the glide without animation or report, which EndGlide adds. Unless the lock is released,
// the runner goes on sinking at the glide's speed.
void Player::StopGlide() {
  isGlide = false;
  glideEndTime = 0;
  UnlockDropSpeed();
}

// Tops the buff up to its full length, rather than adding to it.
void Player::StartRideScoreBuff() {
  const float left = std::max(GetSkillLeftSec(SkillType::RIDESCOREBUFF), 0.0f);
  // With a full length of 10 seconds and 4 left, 6 are started. Time left is floored at zero
  // above, so an expired buff cannot lengthen the new one.
  StartSkill(SkillType::RIDESCOREBUFF, abilityData.GetRideSkillSpecialValue_02() - left);
}

void Player::JumpHardLanding() {
  jumpNum = 3;
  TakeOff(GOAT_HARDLANDING_POWER);
  aniStatus = STATUS::JUMP_UP;
  StartAnimation("jump", true);
  PlayOwnSound("Chr_jump2");
  StopRotatingAnimationEffect();
  isHardLanding = true;
  if (isRide) {
    ride->StartRideEffect(RideEffect::HARDLANDING, 0.5f, 1);
    PlayOwnSound("SFX_RIDE_R002");
  }
  if (IsSocketDataSendable()) SocketManager::Instance()->SendHardLanding(GetX(), GetY());
}

void Player::JumpWithMakeRainbow() {
  jumpNum = 3;
  hasMadeRainbow = isDash = true;
  // A take-off without power lifts the runner off its footing but gives it no height, and the
  // rainbow is laid where it is.
  TakeOff(0);
  GameObjectManager::Instance()->MakeSkillRainbow(GetX(), GetY(), isControllPlayer);
  StartAnimation("run", true);
  StopRotatingAnimationEffect();
  // Set as soon as the rainbow is made; LeaveRainbowRoad clears it together with isDash.
  isLandingRainbow = true;
  if (abilityData.GetScoreBonusWhileDashWithRideRate() > 0) StartRideScoreBuff();
  if (IsSocketDataSendable()) SocketManager::Instance()->SendMakeRainbow(GetX(), GetY());
}

void Player::StartTripleJump() {
  jumpNum = 3;
  isTripleJumping = true;
  StopRotatingAnimationEffect();
  TakeOff(TRIPLE_JUMP_3ND_POWER);
  StartAnimation("dash", true);
  aniStatus = STATUS::JUMP_UP2;
  StartAutoR007Bullet();
  ShowAirLeap();
  if (IsSocketDataSendable()) SocketManager::Instance()->SendTripleJump(GetX(), GetY());
}

void Player::StartFly() {
  // The limit holds only on the ground: with 0.1 seconds left a runner in the air may still start.
  if (!IsAir() && GetSkillLeftSec(SkillType::FLY) < kLeastFlySec) return;
  RemoveLandingHurdle(false);
  SetAir();
  isFly = true;
  if (const auto speeds = FlySpeedsOf(*this)) LockFlySpeed(speeds->up, speeds->upAcceleration);
  if (isRide && IsSocketDataSendable()) SocketManager::Instance()->SendFlyStart(GetX(), GetY());
  OfferJumpItem();
}

void Player::EndFly() {
  // While flying is still allowed, isFly stays set and the runner merely sinks at the ride's
  // downward speed. Only when it is no longer allowed is the lock released and the fall begun.
  if (IsFlyable()) {
    LockFlySinking();
  } else {
    isFly = false;
    UnlockFlySpeed(true);
    DropDownAnimation();
  }
  if (IsSocketDataSendable()) SocketManager::Instance()->SendFlyEnd(GetX(), GetY());
}

void Player::LockFlySinking() {
  if (const auto speeds = FlySpeedsOf(*this)) LockFlySpeed(speeds->down, speeds->downAcceleration);
}

}  // namespace tambrel
