// Fire, ice, squid and candy balls that fly at the runner from ahead, after a warning.

#include "run/hud/hud_parts.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr int kFlyingUnseen = 2;
// A ball starts when the runner is this far away, and a second's run more.
constexpr float kStartDistance = 60;
constexpr float kAlertSec = 2;
constexpr float kDebuffSec = 5;

}  // namespace

void Hurdle::SetUpBall() {
  isHitObject = true;
  if (optionDx == 0 && optionAx == 0) optionDx = IsIceBall() ? -14 : -25;
  SetMoveDx(optionDx);
  StartMoveAx(optionAx);
  if (!IsIceBall()) ChangeAngle(optionAngle);
  hitbox.SetBoxRange(-0.1f, 1.5f, 1, -1);
  actionStep = kStepReady;
}

void Hurdle::ShowBall() {
  LookNode(IsIceBall() ? Look::IceBall : Look::FireBall).SetActive(true);
  // The trails: a plain one, then a rich one.
  RestartOwnEffect(HasRichEffects() && hurdleType != TYPE::SQUIDBALL ? 1 : 0);
}

void Hurdle::RefreshBall(Player& runner) {
  RefreshBubbleCheck(runner);
  if (bubble.isChanged) return;
  if (actionStep == kStepReady) {
    StartBall(runner);
  } else if (actionStep == kFlyingUnseen && IsInView()) {
    PlayBallSound();
    actionStep = hurdleType == TYPE::CANDYBALL ? kStepAdrift : STEP_END;
  }
}

void Hurdle::StartBall(Player& runner) {
  const float overshoot = runner.GetX() - (GetX() - kStartDistance - runner.GetSpeedWithoutRate());
  if (overshoot <= 0) return;
  // As if it had started the moment the runner crossed the line, so that the two always meet at the same place.
  if (const float speed = runner.GetNowSpeed(); speed > 0) SetX(GetX() + optionDx * overshoot / speed);
  actionStep = kFlyingUnseen;
  isMovingObject = true;
  AlertBall(kAlertSec);
}

void Hurdle::AlertBall(float seconds) {
  const TYPE shown = hurdleType == TYPE::SQUIDBALL ? TYPE::FIREBALL : hurdleType;
  if (const auto hud = CommonHud())
    hud->AlertFireball(GameCameraManager::Instance()->GetMainGameCamera(), GetNode(), shown, seconds);
  PlaySound("SFX_FIREBALL_ALERT");
}

void Hurdle::PlayBallSound() const {
  PlaySound(IsIceBall() ? "SFX_ICEBALL" : IsFireBall() ? "SFX_FIREBALL" : "SFX_TORPEDO_ALERT");
}

void Hurdle::DebuffToPlayer(Player& runner) const {
  if (GamePlay::IsSurvivorMode()) return;
  if (IsFireBall()) runner.StartSkill(SkillType::FIRE_DEBUFF, kDebuffSec);
  if (IsIceBall()) runner.StartSkill(SkillType::ICE_DEBUFF, kDebuffSec);
}

void Hurdle::BreakBall() {
  using enum EffectKind;
  StartEffectAt(IsIceBall() ? ICE_BALL_HIT : IsFireBall() ? FIRE_BALL_HIT : SQUID_BALL_HIT);
}

}  // namespace tambrel
