// Fire and ice balls that wait unseen, follow the runner during a warning, and then overtake it.

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

enum Step { kAlert = 2, kChasing = 3 };

constexpr float kUsualSpeed = 30;
constexpr float kFlightSec = 8.5f;

}  // namespace

void Hurdle::SetUpReverseBall() {
  if (optionDx == 0 && optionAx == 0) optionDx = IsIceBall() ? 45 : 60;
  hitbox.SetBoxRange(-2, -0.5f, 1, -1);
  actionStep = kStepReady;
}

void Hurdle::RefreshReverseBall(Player& runner) {
  RefreshBubbleCheck(runner);
  if (bubble.isChanged) return;
  if (actionStep == kStepReady && IsBehindView(runner)) {
    SetAngle(180);
    SetMoveDx(runner.GetNowSpeed());
    isMovingObject = isHitObject = true;
    // A faster runner is warned for less time.
    const float excess = runner.GetSpeedWithoutRate() - kUsualSpeed;
    const float alertTime = IsIceBall() ? excess * -0.025f + 1.14f : excess * -0.018f + 0.91f;
    AlertBall(alertTime);
    actionStep = kAlert;
    reverseFlight.Restart(ReverseFireballSpeedProcess(alertTime));
  } else if (actionStep == kChasing && IsInView()) {
    PlayBallSound();
    actionStep = STEP_END;
  }
}

Task Hurdle::ReverseFireballSpeedProcess(float alertTime) {
  co_await StageSeconds(alertTime);
  actionStep = kChasing;
  // One that has turned to candy meanwhile keeps that look.
  if (hurdleType != TYPE::CANDYBALL) ShowBall();
  for (const float endTime = StageClock::Get().time + kFlightSec; StageClock::Get().time < endTime;) {
    SetMoveDx((GamePlay::Instance()->LocalRunner().GetNowSpeed() - kUsualSpeed) * 2 + optionDx);
    co_await NextFrame();
  }
  HurdleOff();
}

}  // namespace tambrel
