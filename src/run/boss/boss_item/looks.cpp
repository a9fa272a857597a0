// An item's spin, turn and growth, and the placing of its effects.

#include "run/boss/boss_item.h"
#include "run/stage/game_effect.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Degrees a second.
constexpr float kSpinSpeed = 1620;

float Now() { return StageClock::Get().time; }

}  // namespace

// Until it is stopped or the item is switched off; a landing slows it.
Task BossItem::RotationProcess() {
  // Both values start afresh, but rotValue is read again each frame, so a landing can lower it
  // while this runs. At 1620 and a frame of 1/60 second the step is 27 degrees.
  dyingAngle = 0;
  rotValue = kSpinSpeed;
  isRotating = true;
  for (;;) {
    dyingAngle -= rotValue * dir * StageClock::Get().deltaTime;
    SetAngle(dyingAngle);
    co_await NextFrame();
  }
}

void BossItem::StartRotating(float time, float value) {
  StopRotating();
  tmpRotateTime = time;
  tmpRotateValue = value;
  turn.Restart(RotatingProcess());
}

void BossItem::StopRotating() {
  SetAngle(0);
  isRotating = false;
  turn.Stop();
}

Task BossItem::RotatingProcess() {
  startRotateTime = Now();
  endRotateTime = startRotateTime + tmpRotateTime;
  // The turn is measured from angle 0: -12 over 0.3 seconds gives -6 at 0.15. A time of zero skips
  // the loop and its division.
  while (Now() < endRotateTime) {
    SetAngle(tmpRotateValue * (Now() - startRotateTime) / tmpRotateTime);
    co_await NextFrame();
  }
}

void BossItem::StartScaling(float time, float value) {
  StopScaling();
  tmpScaleTime = time;
  tmpScaleValue = value;
  growth.Restart(ScalingProcess());
}

// This also puts the size back to 1. To keep the size reached, stop growth alone.
void BossItem::StopScaling() {
  scalingVec = Vec3(1);
  GetNode().SetLocalScale(scalingVec);
  growth.Stop();
}

Task BossItem::ScalingProcess() {
  startScaleTime = Now();
  endScaleTime = startScaleTime + tmpScaleTime;
  while (Now() < endScaleTime) {
    // Growth runs from 1, not from the present size: towards 2 it is at 1.5 halfway.
    scalingVec = Vec3(1 + (tmpScaleValue - 1) * (Now() - startScaleTime) / tmpScaleTime);
    GetNode().SetLocalScale(scalingVec);
    co_await NextFrame();
  }
  // The loop ends short of the goal, so the exact size is set here. A time of zero or less comes
  // straight to it.
  scalingVec = Vec3(tmpScaleValue);
  GetNode().SetLocalScale(scalingVec);
}

void BossItem::EffectObjsRenderPos(int index, float x, float y, float z, float rot, float scaleX, float /*scaleY*/) {
  // An item effect is scaled evenly.
  if (index < 0 || index >= std::ssize(itemEffects) || !itemEffects[index]) return;
  Node& node = itemEffects[index]->GetNode();
  effectPos = {x, y, z};
  node.SetLocalPosition(effectPos);
  node.SetLocalEuler({0, 0, rot});
  // A scale of 0 means leave the size as it is, which is what RefreshFlying passes for the
  // boosters.
  if (scaleX != 0) {
    effectScale = Vec3(scaleX);
    node.SetLocalScale(effectScale);
  }
}

}  // namespace tambrel
