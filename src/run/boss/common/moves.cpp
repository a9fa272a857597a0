// Eased moves of the boss relative to the runner, and turns of its body.

#include "core/app/math_datas.h"
#include "run/boss/boss_common.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

float Now() { return StageClock::Get().time; }

}  // namespace

// The move starts from lastMoveX and lastMoveY, which MovingProcess writes only when it finishes.
// A move begun while another is under way therefore starts from where the last finished move
// ended, not from the current moveX.
void BossCommon::StartMoving(ACTION_STEP next, float endX, float endY, float time, float waitSec) {
  nextAction = next;
  waitingSec = waitSec;
  endMovingX = endX;
  endMovingY = endY;
  totalMoveingSec = time;
  startMovingX = lastMoveX;
  startMovingY = lastMoveY;
  moving.Restart(MovingProcess());
}

// A wait holds the boss at the start point first. A time of 0 then jumps straight to the end
// point, which also keeps a zero length out of the easing.
Task BossCommon::MovingProcess() {
  if (waitingSec != 0) {
    moveX = startMovingX;
    moveY = startMovingY;
    waitingStartTime = Now();
    waitingEndTime = waitingStartTime + waitingSec;
    while (Now() < waitingEndTime) co_await NextFrame();
  }
  if (totalMoveingSec == 0) {
    moveX = endMovingX;
    moveY = endMovingY;
  } else {
    startMoveingTime = Now();
    endMoveingTime = startMoveingTime + totalMoveingSec;
    // The last frame's values stay: there is no snap to the end point.
    while (Now() < endMoveingTime) {
      const float elapsed = Now() - startMoveingTime;
      moveX = MathDatas::easeOut(elapsed, startMovingX, endMovingX - startMovingX, 1, totalMoveingSec);
      moveY = MathDatas::easeOut(elapsed, startMovingY, endMovingY - startMovingY, 1, totalMoveingSec);
      co_await NextFrame();
    }
  }
  // The end point is saved before the next action is set, because that action may start a move of
  // its own, which begins from these values.
  lastMoveX = moveX;
  lastMoveY = moveY;
  if (nextAction != ACTION_STEP::NONE) {
    SetAction(nextAction);
  } else if (openingStep != OPENING_STEP::NONE) {
    MovingProcessOpening();
  } else {
    MovingProcessNonOpening();
  }
}

// StopRotating comes first because it clears tmpRotateTime and turns the body back to 0; the new
// values would be lost if they were set before it.
void BossCommon::StartRotating(float rotateTime, float rotateValue) {
  StopRotating();
  tmpRotateTime = rotateTime;
  tmpRotateValue = rotateValue;
  rotating.Restart(RotatingProcess());
}

Task BossCommon::RotatingProcess() {
  startRotateTime = Now();
  endRotateTime = startRotateTime + tmpRotateTime;
  while (Now() < endRotateTime) {
    // The turn is linear: 360 degrees over 2 s stands at 180 after 1 s. The angle of the last
    // frame stays until StopRotating or another turn resets it.
    SetAngle(tmpRotateValue * (Now() - startRotateTime) / tmpRotateTime);
    co_await NextFrame();
  }
  co_await NextFrame();
}

void BossCommon::StopRotating() {
  SetAngle(0);
  tmpRotateTime = 0;
  rotating.Stop();
}

void BossCommon::SetAngle(float angle) {
  // An unchanged angle is not written to the node again.
  if (angleVec.z == angle) return;
  angleVec.z = angle;
  GetNode().SetLocalEuler(angleVec);
}

}  // namespace tambrel
