/*
 * Brings a runner down onto a surface and lets it drop off an edge again. Land clears what the
 * jump built up and fixes the height before Run picks the animation and ShowLanding adds the
 * effects. WalkOffEdge goes the other way through DropDownWithDy and notes the time of the fall,
 * which the next Land clears. The normal hit boxes and their refresh are kept here too.
 */
#include "core/app/game_options.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

void Player::Land(float landY, ENVIRONMENT environment) {
  // A rainbow road is part of the jump that reached it.
  if (!isLandingRainbow) {
    jumpNum = 0;
    lastJumpPower = 0;
    hasMadeRainbow = false;
    if (AreMovesCounted()) ++GamePlay::Instance()->counters.landingCount;
  }
  startEarlyFallTime.reset();
  hasGlided = isFly = isHardLanding = isTripleJumping = isLandAbleRainbow = false;
  launcherObjectForJumping = nullptr;

  StopGlide();
  UnlockFlySpeed(true);
  SetLandWithY(landY);
  SetActiveBossterDust(true);
  Run();

  // Stored first because ShowLanding reads the field.
  landingEnvironment = environment;
  if (isControllPlayer) ShowLanding();
  // Run can still start a bumped or sliding animation during a hit stop, so the idle one has to
  // come after it.
  if (isHitStopTrigger) StartAnimation("front_idle", true);
  TrailEffectControlActive(true);
  isEndTriggerAnimation = false;
}

bool Player::AreMovesCounted() {
  return GamePlay::IsPracticeRunMode() || GamePlay::IsChallengeMode() || GamePlay::IsEpisodeMode();
}

void Player::ShowLanding() {
  GameGlobalEffectManager& effects = *GameGlobalEffectManager::Instance();
  // NONE shows nothing, DUST shows dust, and any other environment shows leaves.
  if (landingEnvironment != ENVIRONMENT::NONE) {
    const bool isDust = landingEnvironment == ENVIRONMENT::DUST;
    effects.StartEffect(isDust ? EffectKind::LANDING_DUST : EffectKind::LANDING_LEAF, GetX(), GetY(), 1);
  }
  if (!IsGiant() || isLandingRainbow) return;
  GamePlay::Instance()->cameraManager->ShakeCamera(0, 0.2f, 0.4f, 80);
  PlayOwnSound("SFX_INGAME_BIG_LANDING");
  if (GameOptions::GetGamePerformanceLevel() > GameOptions::GAME_PERFORMANCE_LOW) {
    effects.StartEffect(EffectKind::GIANT_LANDING, GetX(), GetY(), 1);
  }
}

void Player::DropDownWithDy(float startDy) {
  // A runner that can fly keeps its animation and its booster dust, and makes no jump of its own.
  if (IsFlyable()) {
    SetAir();
    LockFlySinking();
    return;
  }
  TakeOff(startDy);
  DropDownAnimation();
  SetActiveBossterDust(false);
}

void Player::WalkOffEdge() {
  DropDownWithDy(expectedDropDownDy);
  // Set even when the runner flies on instead of falling.
  startEarlyFallTime = StageClock::Get().time;
}

void Player::SetMarginNormal() {
  marginFront = 1.7f;
  marginBack = 1.2f;
  hitbox.SetBoxRange(-1, 0.85f, 5.14f, 1.15f);
  hitbox_Monster.SetBoxRange(-1, 1.5f, 5.14f, 0);
}

void Player::RefreshHitBox() {
  FieldCharacter::RefreshHitBox();
  hitbox_Monster.RefreshData(GetX(), GetY(), GetDx() * kHitBoxSweep);
}

void Player::SetDirection(bool forward) { resourcePivotBody->SetLocalScale(forward ? 1 : -1, 1); }

}  // namespace tambrel
