/*
 * Brings a runner to a halt at a trigger, turns it and holds it there, with a speech bubble if one
 * is given. HitStopTrigger raises a flag and starts a task that brakes, then stands, and for type
 * 0 ends the stop itself. For any other type the flag stays up until IsStopTriggerEndTime finds
 * the task over.
 */
#include <utility>

#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// So far through the braking, a runner on the ground begins its arrival.
constexpr float kArrivalRate = 0.85f;

bool MaySkipSpeech() {
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  return !boss || boss->GetBossType() != BossType::Cube;
}

}  // namespace

void Player::HitStopTrigger(int type, float time, float delay, bool seeRight, std::string textBoxId, std::string ani) {
  isHitStopTrigger = true;
  stopTrigger.Restart(StopTriggerProcess({type != 0, time, delay, seeRight, std::move(textBoxId), std::move(ani)}));
}

// The Stop comes by value because a coroutine outlives the call that starts it.
Task Player::StopTriggerProcess(Stop stop) {
  co_await Brake(stop.brakeSec, stop.arrivalAni);

  // Brake leaves the animation slowed, so its rate is put back before the stand.
  SetAnimationTimeScale(1);
  SetSpeed(0);
  TrailEffectControlActive(false);
  SetDirection(stop.seeRight);
  if (const auto hud = CommonHud(); hud && !stop.textBoxId.empty()) {
    hud->SetSpeechBubbleData(stop.textBoxId, MaySkipSpeech());
  }
  co_await StageSeconds(stop.standSec);
  if (!stop.waitsForRelease) EndStopTrigger();
}

Task Player::Brake(float totalSec, std::string arrivalAni) {
  const float startSpeed = GetNowSpeed();
  GameTimeObject braking;
  braking.StartTime(totalSec, 1);
  bool hasArrived = false;
  while (!braking.IsEndTime()) {
    const float progress = braking.GetEaseOutValue(1);
    // From speed 10, a progress of 0.5 gives speed 5 and an animation rate of 0.75.
    SetSpeed(startSpeed * (1 - progress));
    if (!hasArrived && !IsAir() && braking.GetTimeRate() > kArrivalRate) {
      hasArrived = true;
      StartAnimationProcess(arrivalAni, "front_idle", false);
    } else {
      SetAnimationTimeScale(1 - progress / 2);
    }
    co_await NextFrame();
  }
  // A runner that was in the air through the last stretch still gets its arrival.
  if (!hasArrived) StartAnimationProcess(arrivalAni, "front_idle", false);
}

// True while a stop is in hand, and also from the call that ends it.
bool Player::IsStopTriggerEndTime() {
  if (!isHitStopTrigger) return false;
  if (!stopTrigger.IsRunning()) EndStopTrigger();
  return true;
}

// The next map check gives the speed back.
void Player::EndStopTrigger() {
  SetDirection(true);
  isHitStopTrigger = false;
  TrailEffectControlActive(true);
}

}  // namespace tambrel
