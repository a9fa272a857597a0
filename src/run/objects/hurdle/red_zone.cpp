// The wall that chases the runner through a survival race.

#include <algorithm>

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kChasing = 2;
constexpr float kSpeedUpStep = 5;
constexpr float kClimbSpeed = 4;

}  // namespace

void Hurdle::SetUpRedZone() {
  actionStep = kStepReady;
  hitbox.SetBoxRange(-2, 5, 25, -25);
}

// It is shown once it starts.
void Hurdle::ShowRedZone() { LookNode(Look::RedZone).SetLocalZ(-8); }

void Hurdle::RefreshRedZone(Player& runner) {
  if (actionStep == kStepReady) {
    // Until it is out of sight behind the runner it neither moves nor hits. It then sets off at
    // the runner's current speed.
    if (!IsBehindView(runner)) return;
    SetMoveDx(runner.GetNowSpeed());
    isMovingObject = isHitObject = true;
    actionStep = kChasing;
    LookNode(Look::RedZone).SetActive(true);
  } else if (actionStep != kChasing) {
    // Puts any other step back to ready, so that the chase can begin anew.
    actionStep = kStepReady;
  } else if (runner.GetX() > GetX()) {
    const float target = runner.GetY() - GetY() + 9;
    // The most it may climb or sink in this frame: 0.08 for a frame of 0.02 seconds.
    const float step = StageClock::Get().deltaTime * kClimbSpeed;
    SetY(std::clamp(target, GetY() - step, GetY() + step));
  }
}

// Speed 0 means "faster": each such call adds 5 to the lead over the runner's base speed. A given
// speed is taken at once, or gradually if seconds is set, and leaves that lead as it was.
void Hurdle::SurvivalRedZoneSpeedUP(float speed, float seconds) {
  if (speed == 0) {
    additionalSpeed += kSpeedUpStep;
    SetMoveDx(GamePlay::Instance()->LocalRunner().GetBaseSpeed() + additionalSpeed);
  } else if (seconds == 0) {
    SetMoveDx(speed);
  } else {
    StartTask(RedZoneSpeedControllProcess(seconds, speed));
  }
}

Task Hurdle::RedZoneSpeedControllProcess(float seconds, float endSpeed) {
  GameTimeObject timer;
  // Moves evenly from the present speed: 30 to 40 over 2 seconds passes 35 after one.
  for (timer.StartTime(seconds, endSpeed - GetMoveDx(), GetMoveDx()); !timer.IsEndTime(); co_await NextFrame()) {
    SetMoveDx(timer.GetLinearValue());
  }
  // The last frame seldom falls exactly on the end time, so the final speed is set outright.
  SetMoveDx(endSpeed);
}

}  // namespace tambrel
