/*
 * Works out the runner's speed from a base speed and the factors of debuffs, buffs, rank and
 * slopes. Changes to the base go through SetSpeed, which passes the result of GetNowSpeed on as
 * the horizontal move. CheckSpeedStatus picks the slope state, SetSpeedStatus turns it into an
 * easing in landSpeedRate, and GetHillSpeedRate reads that easing together with the hurdle bonus
 * by stage time.
 */
#include <algorithm>
#include <array>

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float ADVENTURE_MAX_SPEED_VALUE = 36;
constexpr float kIceSpeedRate = 0.7f;
constexpr float kBoostWhileSlowed = 1.3f;
// This far ahead of a survivor race's red zone, a slope or conveyor gains nothing more.
constexpr float kMaxRedZoneLead = 40;

struct RateEasing {
  float target;
  float seconds;
};

// By Player::SPEED_STATUS.
constexpr std::array<RateEasing, 5> kEasingOfStatus = {{
    {1, PLAYER_RESTORE_SPEED_SEC},
    {PLAYER_UPHILL_SPEED_RATE, PLAYER_UPHILL_SPEED_SEC},
    {PLAYER_DOWNHILL_SPEED_RATE, PLAYER_DOWNHILL_SPEED_SEC},
    {PLAYER_UPHILL_SPEED_RATE, PLAYER_UPHILL_JUMP_SPEED_SEC},
    {1, PLAYER_RESTORE_DOWNHILL_JUMP_SPEED_SEC},
}};

}  // namespace

float Player::LandSpeedRate::At(float time) const {
  // A length of zero gives the end value at once and keeps the division below from dividing by
  // zero. From 1 to 0.6 over 2 seconds, the rate after 1 second is 0.8.
  if (totalSec <= 0 || time >= startTime + totalSec) return endValue;
  return startValue + (endValue - startValue) * std::max((time - startTime) / totalSec, 0.0f);
}

// It fades within a second.
float Player::HurdleBonus::At(float time) const {
  // A bonus of 0.4 is down to 0.3 a quarter of a second into its fade, and stays whole until a
  // fade starts.
  return fadeStartTime ? value * std::max(1 - (time - *fadeStartTime), 0.0f) : value;
}

void Player::SetBaseSpeed(float value) {
  baseSpeed = std::max(value, 0.0f);
  SetSpeed(baseSpeed);
}

void Player::SetSpeed(float value) {
  // While the runner is bumped, the speed is dropped here, though SetBaseSpeed has already stored
  // the new base.
  if (IsWallBumped()) return;
  speed = value;
  SetMoveDx(GetNowSpeed());
}

float Player::GetNowSpeed() {
  if (isOpeningStatus) return 0;
  // The first case that holds wins, so ice shuts out the slow debuff, the boost and the rank.
  if (IsIceDebuff()) return speed * GetHillSpeedRate() * kIceSpeedRate;
  if (IsSlowDebuff()) {
    // From half speed, wearing off.
    const float left = GetSkillLeftSec(SkillType::SLOW_DEBUFF) / GetSkillTotalSec(SkillType::SLOW_DEBUFF);
    // At speed 10 with half the time left this gives 7.5, or 9.75 with the boost.
    return speed * (IsFastBuff() ? kBoostWhileSlowed : 1) * (1 - 0.5f * std::clamp(left, 0.0f, 1.0f));
  }

  const float rankedSpeed = speed + rankValue;
  if (IsFastBuff()) return rankedSpeed * PLAYER_SPEEDRUN_BUFF_VALUE;
  if (GamePlay::IsSurvivorRedZoneMode()) {
    const float lead = GamePlay::Instance()->cameraManager->GetCameraTechOffsetX() - scrollDamage;
    const float hillSpeed = rankedSpeed * GetHillSpeedRate();
    // Taking the lower of the two still lets a slope that slows the runner count.
    return lead >= kMaxRedZoneLead ? std::min(baseSpeed, hillSpeed) : hillSpeed;
  }
  return rankedSpeed * (IsCandyWorld() ? candyBikeSpeedRate : GetHillSpeedRate());
}

// The candy bike's factor gives the speed: GetNowSpeed finds none of the cases before it.
bool Player::IsCandyBikeSpeed() const {
  return !isOpeningStatus && !IsIceDebuff() && !IsSlowDebuff() && !IsFastBuff() && !GamePlay::IsSurvivorRedZoneMode() &&
         IsCandyWorld();
}

float Player::GetHillSpeedRate() {
  const float now = StageClock::Get().time;
  const float bonus = hurdleBonus.At(now);
  // A bonus that has faded out is gone from the moment it is read so.
  if (hurdleBonus.fadeStartTime && bonus == 0) hurdleBonus = {};
  const float rate = bonus + landSpeedRate.At(now);
  return IsGhostDebuff() && GamePlay::IsSpeedRunMode() ? rate / 2 : rate;
}

void Player::AddSpeed(float change) {
  baseSpeed += change;
  const bool wasForward = direction > 0;
  baseSpeed =
      wasForward ? std::min(baseSpeed, ADVENTURE_MAX_SPEED_VALUE) : std::max(baseSpeed, -ADVENTURE_MAX_SPEED_VALUE);

  const bool isForward = baseSpeed >= 0;
  if (isForward != wasForward) {
    direction = isForward ? 1 : -1;
    SetDirection(isForward);
    // Zero stands for not set, so a later turn backwards keeps the place already stored.
    if (!isForward && lastEndPosX == 0) lastEndPosX = GetX();
  }
  SetSpeed(baseSpeed);
}

void Player::SetRank(int rank) {
  rankValue = PLAYER_SPEEDRUN_RANK_SPEED_VALUES.at(rank) * MapDataManager::Instance()->GetDistanceRate(GetIndexX());
}

void Player::SetSpeedStatus(SPEED_STATUS status) {
  // What one slope did has to wear off before the opposite one counts.
  const float rate = GetHillSpeedRate();
  // Going downhill at a rate of 0.8 first restores; a later call takes DOWNHILL once the rate is
  // back at 1.
  if ((status == SPEED_STATUS::DOWNHILL && rate < 1) || (status == SPEED_STATUS::UPHILL && rate > 1)) {
    status = SPEED_STATUS::RESTORE;
  }
  // Without this, a call in every frame would start the easing over each time.
  if (status == speedStatus) return;
  speedStatus = status;

  if (status == SPEED_STATUS::RESTORE && IsLandingHurdleAdditionalValue() && GamePlay::IsSpeedRunMode()) {
    landSpeedRate = {};
    return;
  }
  const RateEasing& easing = kEasingOfStatus.at(static_cast<size_t>(status));
  landSpeedRate = {StageClock::Get().time, easing.seconds, rate, easing.target};
}

void Player::CheckSpeedStatus() {
  if (!IsAir()) {
    SetSpeedStatus(SpeedStatusOfGround());
  } else if (speedStatus == SPEED_STATUS::DOWNHILL) {
    // Leaving the ground changes only the two slope states; a runner in any other state keeps it
    // in the air.
    SetSpeedStatus(SPEED_STATUS::RESTORE_DOWNHILL_AIR);
  } else if (speedStatus == SPEED_STATUS::UPHILL) {
    SetSpeedStatus(SPEED_STATUS::UPHILL_JUMP);
  }
  // Comes after the status change, since GetNowSpeed reads the easing set by it.
  if (GamePlay::IsSurvivorRedZoneMode() && GetNowSpeed() > 5) AddScrollDamagePerFrame_Accelland();
}

Player::SPEED_STATUS Player::SpeedStatusOfGround() const {
  // A hurdle underfoot decides alone; the slope of the ground below it is not asked.
  if (IsLandingOnHurdle()) {
    if (landingHurdle->GetHurdleType() == Hurdle::TYPE::RAINBOWLAND) return SPEED_STATUS::RESTORE;
    if (landingHurdle->IsUpHill()) return SPEED_STATUS::UPHILL;
    return landingHurdle->IsDownHill() ? SPEED_STATUS::DOWNHILL : SPEED_STATUS::RESTORE;
  }
  if (IsUpHill()) return SPEED_STATUS::UPHILL;
  return IsSlidable(1) ? SPEED_STATUS::DOWNHILL : SPEED_STATUS::RESTORE;
}

}  // namespace tambrel
