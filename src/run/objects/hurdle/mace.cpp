// A spiked ball on a chain. Its skeleton swings by itself, and the ball's bone is the hit box.

#include <cmath>
#include <utility>

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_effect.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kSpent = 2;
constexpr size_t EFFECT_MACE_TRAIL = 0;

}  // namespace

void Hurdle::SetUpMace() {
  actionStep = kStepReady;
  hitbox.SetBoxRange(-1.5f, 1.5f, 1.5f, -1.5f);
  hitboxSub0.SetBoxRange(-1.5f, 1.5f, 1.5f, -1.5f);
  const auto skeleton = LookNode(Look::Mace).GetComponentInChildren<Skeleton>(Search::IncludeInactive);
  // Every use begins the same, so that a map can time the swing.
  skeleton->SetTrackTime(0);
  mace.ball = skeleton->FindBone("bone12");
}

void Hurdle::ShowMace() {
  LookNode(Look::Mace).SetActive(true);
  // Restarting it also clears what was left of the last trail.
  if (HasEffects() && !optionIsJustDeco) RestartOwnEffect(EFFECT_MACE_TRAIL);
}

void Hurdle::RefreshMace(Player& runner) {
  const Vec2 ball = mace.ball.WorldPosition();
  const bool touchesHub = Touches(runner);
  hitboxSub0.RefreshData(GetX() + ball.x, GetY() + ball.y, 0);
  const bool touchesBall = actionStep == kStepReady && hitboxSub0.IsHit(runner.hitbox, runner.IsDying());
  gameEffects.at(EFFECT_MACE_TRAIL)->GetNode().SetLocalPosition(ball.x, ball.y);
  PlayMaceSound(ball.y, std::exchange(mace.lastBallY, ball.y));

  if (touchesBall) actionStep = kSpent;
  if (runner.IsStrong() && (touchesHub || touchesBall)) {
    if (!runner.IsGiant()) AddScore();
    Die();
  } else if (touchesBall) {
    runner.DamageWithAnimation(damagePower);
  }
}

// Once a turn; on a limited swing, once each way.
void Hurdle::PlayMaceSound(float now, float before) const {
  const bool rises = before < 0.4f && now >= 0.4f;
  const bool falls = optionAngle != 0 && before > 0.6f && now <= 0.6f;
  if ((rises || falls) && IsInView()) PlaySound("SFX_MACE");
}

float Hurdle::GravityActionForMace() {
  const float value = (std::sin(mace.rotateTime * maceSpeed - kPi / 2) + 1) * 0.5f;
  float from = optionStartPostion;
  float to = from + optionAngle;
  if (optionAngle == 0) {
    if (value > 0.999f) mace.rotateTime = 0;
    from = maceSpeed < 0 ? -180 : 180;
    to = -from;
  }
  mace.rotateTime += StageClock::Get().deltaTime;
  PlayMaceSound(value, std::exchange(mace.lastRotateValue, value));
  return Lerp(from, to, value);
}

void Hurdle::BreakMace() {
  StartEffectAt(EffectKind::MACE_DIE);
  if (mace.ball) StartEffectAt(EffectKind::MACE_DIE, mace.ball.WorldPosition());
}

}  // namespace tambrel
