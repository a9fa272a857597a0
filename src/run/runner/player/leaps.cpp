/*
 * Starts the runner's leaps and bounces. They go through TakeOff, which notes the starting height
 * and the power, and then choose animation, sound and effects. A first leap wipes the air state,
 * while a second builds on it. Each move is reported to the other players only by the controlled
 * runner in multiplayer, after it has been made locally.
 */
#include <algorithm>

#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "socket/socket_manager.h"

namespace tambrel {

void Player::TakeOff(float jumpPower) {
  jumpTopPosY = GetY();
  SetJump(jumpPower);
  lastJumpPower = jumpPower;
}

void Player::StartRisingAnimation() {
  StartAnimation("jump", false);
  aniStatus = STATUS::JUMP_UP;
}

void Player::ResetAirData() {
  jumpNum = 1;
  isSlide = isUpHillAnimationRotatable = false;
  hasGlided = hasMadeRainbow = false;
  isDash = isFly = isTripleJumping = isLandingRainbow = isHardLanding = false;
  // Passing false lets a hurdle's speed bonus fade out instead of ending with the leap.
  RemoveLandingHurdle(false);
}

void Player::JumpFirstLeap(float jumpPower, bool isSendJump) {
  ResetAirData();
  SetActiveBossterDust(false);
  TakeOff(jumpPower);
  if (!IsFlyable()) StartRisingAnimation();
  PlayOwnSound("Chr_jump1");
  // A leap out of a launcher is not reported as a plain jump.
  if (isSendJump && !launcherObjectForJumping && IsSocketDataSendable()) {
    SocketManager::Instance()->SendJump(GetX(), GetY(), 1, jumpPower);
  }
}

void Player::JumpSecondLeap(float jumpPower) {
  isHardLanding = isTripleJumping = false;
  jumpNum = 2;
  TakeOff(jumpPower);
  StartAnimation("jump_double", true);
  aniStatus = STATUS::JUMP_UP2;
  PlayOwnSound("Chr_jump2");
  if (!IsCandyWorld()) StartRotatingAnimationEffect();
  StartAutoR007Bullet();
  ShowAirLeap();
  // The report carries 0 in place of the power, so a second leap of unusual strength does not tell
  // the receiver its strength.
  if (!launcherObjectForJumping && IsSocketDataSendable()) SocketManager::Instance()->SendJump(GetX(), GetY(), 2, 0);
}

void Player::ShowAirLeap() const {
  if (!isControllPlayer) return;
  if (const auto effect =
          GameGlobalEffectManager::Instance()->StartEffect(EffectKind::DOUBLE_JUMP, GetX(), GetY(), 1)) {
    effect->GetNode().SetLocalScale(direction > 0 ? 1 : -1, 1);
  }
}

void Player::JumpByMonster(bool isDamageMotion, bool isRestoreSpeedStatus) {
  StopGlide();
  isLandAbleRainbow = false;
  // The plain report is held back because the bounce sends its own below.
  JumpFirstLeap(GetMonsterJumpPower(), false);
  if (isRestoreSpeedStatus) SetSpeedStatus(SPEED_STATUS::RESTORE);
  // The report of the damage stands for its bounce.
  if (!isDamageMotion && IsSocketDataSendable()) {
    SocketManager::Instance()->SendJumpByMonster(GetX(), GetY(), isRestoreSpeedStatus);
  }
}

void Player::HeadingByMonster() {
  // A runner standing on a landable hurdle gets no bounce.
  if (IsLandingOnHurdle()) return;
  ++headingMonsterNum;
  isSlide = isUpHillAnimationRotatable = hasGlided = false;
  StopGlide();
  // From the ground this counts as the first leap, so 0 becomes 1, while 2 stays 2.
  jumpNum = std::max(jumpNum, 1);
  if (!IsFlyable() && !IsLaunched()) StartRisingAnimation();
  TakeOff(GetHeadingJumpPower());
  if (IsSocketDataSendable()) SocketManager::Instance()->SendHeading(GetX(), GetY());
}

// Goes past TakeOff, so jumpTopPosY keeps the value of the leap before.
void Player::JumpInAirSmooth() {
  SetJump(0);
  lastJumpPower = 0;
}

}  // namespace tambrel
