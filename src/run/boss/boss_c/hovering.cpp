// The cloud boss's frame: it hovers behind the runner and follows its height, and its sky shows its health.

#include <algorithm>
#include <cmath>

#include "run/boss/boss_c.h"
#include "run/runner/player.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Where the sky stands above the boss once the fight has begun.
constexpr Vec3 kSkyPlace{1, 8, 5};

}  // namespace

// The order matters: the health share is worked out before the sky uses it, and the boss is moved
// before GenerateCloud places a cloud by its position.
void BossC::Refresh(Player& player) {
  GetBossHpPercent();
  RefreshMoving(player);
  BossCommon::Refresh(player);
  GenerateCloud();
  RefreshSkyObject();
  RefreshCameraEffect();
  CheckTimerOver(true);
}

void BossC::RefreshMoving(Player& player) {
  SetX(player.GetX() + moveX);
  if (bossStatus == BOSS_STATUS::OPENING) {
    if (openingStep == OPENING_STEP::START) {
      openingStep = OPENING_STEP::READY;
      StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0, 0);
      // The x above used the moveX from before the snap, so it is set again for this frame.
      SetX(player.GetX() + moveX);
    }
    SetY(moveY);
    return;
  }
  // Without following, the height is whatever the scripted move has put in moveY.
  if (!isFollowPlayer) {
    SetY(moveY);
    return;
  }
  const float d = player.GetCenterY() - GetCenterY();
  playerDistance = d;
  playerDirection = d > 0 ? 1 : -1;
  // The squared gap keeps its sign: a gap of 4 pulls with 16 and one of -2 with -4, so the boss
  // hurries when far off and eases in when near.
  const float y = GetY() + d * std::abs(d) * BOSS_FOLLOW_FACTOR * StageClock::Get().deltaTime;
  SetY(y);
  // Stored back so that the next scripted move starts from the height reached by following, not
  // from an old one.
  moveY = lastMoveY = y;
}

float BossC::GetBossHpPercent() {
  // Stands in for a zero maximum, so the division below always has a positive divisor.
  const float full = maxHealth > 0 ? maxHealth : 1;
  bossHpPercent = std::clamp(1 - (maxHealth - GetHealth()) / full, 0.0f, 1.0f);
  if (bossStatus == BOSS_STATUS::OPENING && isOpeningSkyObject) {
    const float r = waitTimer.GetTimeRate();
    // The fourth power makes the fill start slowly: halfway through the time it is at 0.0625.
    minSizeRate = r * r * r * r;
    bossHpPercent *= minSizeRate;
  }
  return bossHpPercent;
}

void BossC::RefreshSkyObject() {
  if (!skyObject || !skyObject->IsActiveSelf() || bossHpPercent == refreshedBossHpPercent) return;
  refreshedBossHpPercent = bossHpPercent;
  skyObjectPos = kSkyPlace;
  skyObject->SetLocalPosition(skyObjectPos);
  const bool isFilling = bossStatus == BOSS_STATUS::OPENING && isOpeningSkyObject;
  // While filling, the minimum size is scaled too, so the sky grows from nothing. At full health
  // and half the time, both parts are at 0.0625, which gives 0.0625 of the maximum size.
  const float base = isFilling ? minSizeRate * SKY_OBJECT_SCALE_MIN_X : SKY_OBJECT_SCALE_MIN_X;
  skyObjectScale.x = base + bossHpPercent * (SKY_OBJECT_SCALE_MAX_X - SKY_OBJECT_SCALE_MIN_X);
  skyObjectScale.y = (isFilling ? minSizeRate * SKY_OBJECT_SCALE_MIN_Y : SKY_OBJECT_SCALE_MIN_Y) +
                     bossHpPercent * (SKY_OBJECT_SCALE_MAX_Y - SKY_OBJECT_SCALE_MIN_Y);
  skyObject->SetLocalScale(skyObjectScale);
}

}  // namespace tambrel
