#include "engine/effects/particle_emitter.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"

namespace tambrel {
namespace {

constexpr float kSpinSec = 0.32f;
constexpr float kSwirlAlpha = 163.0f / 255;
// Among the children of the booster's effect.
constexpr int kBoosterDustIndex = 2;

}  // namespace

void Player::StartRotatingAnimationEffect() {
  if (!IsTripleJump()) spin.Restart(RotatingAnimationEffectProcess());
}

Task Player::RotatingAnimationEffectProcess() {
  StartGameEffect(RunnerEffect::JUMP2);
  GameTimeObject turn;
  turn.StartTime(kSpinSec, -360);
  while (!turn.IsEndTime()) {
    const float angle = turn.GetLinearValue();
    if (isRide) {
      ride->SetAngle(angle);
      SetRotateAnimationBody(angle, false);
    } else {
      SetRotate(angle);
    }
    co_await NextFrame();
  }
  StopRotatingAnimationEffect();
}

void Player::StopRotatingAnimationEffect() {
  SetRotate(0);
  // A spin cut short by a warp or a ride never reaches its own end, and its swirl would stay on for good.
  StopGameEffect(RunnerEffect::JUMP2);
  spin.Stop();
}

void Player::SetRotate(float angle) {
  SetAngle(angle);
  if (isRide) ride->SetAngle(angle);
}

void Player::SetRotateAnimationBody(float angle, bool isWithRide) {
  SetAngleResourcePivotBody(angle);
  if (isWithRide && isRide) ride->SetAngleResourcePivotBody(angle);
  // A slide's dust lies along the slope.
  for (size_t slide = 1; slide < runEffect.size(); ++slide) {
    if (runEffect[slide]->IsActiveSelf()) runEffect[slide]->SetLocalAngle(angle);
  }
}

void Player::SetJumpSecondEffectColor(float alphaValue) {
  const Ref<Node> swirl = GetGameEffectObj(RunnerEffect::JUMP2);
  if (!swirl) return;
  // A near copy's swirl is tinted every frame; its tree, made once from its template, is not searched every frame.
  if (!swirlEmitter || swirlOfEmitter != swirl) {
    swirlEmitter = swirl->GetComponentInChildren<ParticleEmitter>(Search::IncludeInactive);
    swirlOfEmitter = swirl;
  }
  if (swirlEmitter) swirlEmitter->color = Color::White().WithAlpha(alphaValue * kSwirlAlpha);
}

void Player::SetActiveBossterDust(bool active) {
  if (!IsFastBuff()) return;
  const Ref<Node> booster = GetGameEffectObj(RunnerEffect::BOOSTER);
  if (booster && booster->ChildCount() > kBoosterDustIndex) booster->Child(kBoosterDustIndex).SetActive(active);
}

}  // namespace tambrel
