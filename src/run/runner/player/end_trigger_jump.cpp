#include "engine/scene/time.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"

namespace tambrel {
namespace {

constexpr float kFinishSpeed = 30;
constexpr float kLeapFromGround = 55;
constexpr float kLeapInAir = 35;
constexpr float kSlowMotion = 0.1f;

// A wait may run out in the very frame of a pause, and must not end it.
void SetPace(float timeScale) {
  if (Time::Scale() != 0) Time::SetScale(timeScale);
}

}  // namespace

void Player::JumpForEndTrigger() { endTriggerJump.Restart(EndTriggerJumpProcess()); }

// A spin in white, a second leap, and a moment of slow motion.
Task Player::EndTriggerJumpProcess() {
  isEndTriggerAnimation = true;
  const float timeScale = Time::Scale();
  SetBaseSpeed(kFinishSpeed);
  JumpSecondLeap(IsAir() ? kLeapInAir : kLeapFromGround);
  if (const auto effect = GameGlobalEffectManager::Instance()->StartEffect(EffectKind::GIANT_END, GetX(), GetY(), 1)) {
    effect->GetNode().SetParent(effectBody);
    effect->GetNode().SetLocalPosition(0, 0);
  }
  charAni->SetShaderRenderer_White(1);
  co_await Seconds(0.165f);

  PlaySound_SLIP();
  co_await Seconds(0.165f);

  JumpFirstLeap(kLeapInAir, true);
  co_await Seconds(0.1f);

  charAni->SetShaderRenderer_White(0);
  StopGameEffect(RunnerEffect::WARP_1);
  StartGameEffect(RunnerEffect::WARP_1);
  co_await Seconds(0.005f);

  PlayOwnSound("SFX_RIDE_R007");
  SetPace(kSlowMotion);
  co_await Seconds(0.02f);
  SetPace(timeScale);
}

}  // namespace tambrel
