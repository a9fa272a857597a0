#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr int kTapsToShakeOffGhost = 3;
// For so long after an edge, a tap still counts as one from the ground.
constexpr float kEdgeGraceSec = 0.05f;
// The dust of a leap is put this far ahead, where the runner will be when it shows.
constexpr float kJumpDustLeadSec = 0.035f;

}  // namespace

void Player::Jump() {
  if (isEndTriggerAnimation) return;
  if (isLandAbleRainbow) {
    isLandingRainbow = true;
    if (IsSocketDataSendable()) SocketManager::Instance()->SendLandRainBowStart(GetX(), GetY());
  } else if (IsGhostDebuff()) {
    ShakeOffGhost();
  } else if (IsFlyable()) {
    StartFly();
  } else if (!jumpLockTime || *jumpLockTime < StageClock::Get().time) {
    Leap();
  }
}

void Player::SkipNowJump() {
  isLandAbleRainbow = false;
  LeaveRainbowRoad();
  if (isFly) {
    EndFly();
  } else if (isGlide) {
    EndGlide();
  }
}

void Player::ShakeOffGhost() {
  if (++ghostDebuffJumpCount >= kTapsToShakeOffGhost) {
    StopSkill(SkillType::GHOST_DEBUFF);
  } else if (ghostDebuffMonster) {
    ghostDebuffMonster->GhostDebuffMonsterScaleChange();
  }
}

void Player::Leap() {
  SpendKeptItems();
  lastJumpTime = StageClock::Get().time;
  RemoveLandingHurdle(false);

  const bool isFromGround = !IsAir() || IsEarlyFall();
  startEarlyFallTime.reset();
  if (isFromGround) {
    JumpFirstLeap();
    OfferJumpItem();
    if (isControllPlayer) {
      const float dustX = GetX() + GetNowSpeed() * kJumpDustLeadSec;
      GameGlobalEffectManager::Instance()->StartEffect(EffectKind::JUMP, dustX, GetY(), 1);
    }
  } else if (jumpNum <= 1) {
    JumpSecondLeap();
  } else if (jumpNum == 2) {
    ThirdTap();
  }
}

// The first move that the runner has decides, even when it cannot be made now.
void Player::ThirdTap() {
  if (IsGlidable()) {
    if (!IsPoison() && !hasGlided) StartGlide();
  } else if (IsHardLandable()) {
    JumpHardLanding();
  } else if (IsRainbowMakable()) {
    if (!hasMadeRainbow) JumpWithMakeRainbow();
  } else if (IsTripleJump()) {
    StartTripleJump();
  }
}

bool Player::IsEarlyFall() const {
  return startEarlyFallTime && StageClock::Get().time < *startEarlyFallTime + kEdgeGraceSec;
}

void Player::SetJumpLock(float lockSec) {
  jumpLockTime = lockSec > 0 ? std::optional(StageClock::Get().time + lockSec) : std::nullopt;
}

bool Player::IsJumpLock() const { return jumpLockTime && *jumpLockTime > StageClock::Get().time; }

}  // namespace tambrel
