/*
 * Shows, tints and ends the runner's shield, whose colour follows its lives. SetShieldVisible
 * starts or stops the worn effect, while the hit, end and pickup bursts all go through
 * FlashShieldEffect. They share shieldColor, which has to be set before tinting; the end burst
 * sets none and so takes the colour used last.
 */
#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "engine/effects/particle_emitter.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_power_gauge_new.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kShieldHeight = 2.94f;
constexpr float kFlashSec = 1;

Color ColorOfLife(int life) {
  constexpr Color kPink = Color::FromRgb(0xFF7BD5);
  constexpr Color kBlue = Color::FromRgb(0x56BFFF);
  constexpr Color kGold = Color::FromRgb(0xFFE649);
  // Three lives or more are gold, and so is a count below one.
  return life == 1 ? kPink : life == 2 ? kBlue : kGold;
}

RunnerEffect WornShield() {
  const bool isFast = GameOptions::GetGamePerformanceLevel() >= GameOptions::GAME_PERFORMANCE_HIGH;
  return isFast ? RunnerEffect::SHIELD_1 : RunnerEffect::SHIELD_LOW;
}

}  // namespace

bool Player::IsShieldVisible() const { return IsActiveGameEffect(WornShield()); }

void Player::SetShieldVisible(bool isVisible) {
  // Only showing is refused in these cases; a request to hide still goes through.
  if (isVisible && (IsStrong() || GamePlay::IsSpeedRunMode() || GamePlay::IsHuntingMode())) return;

  if (isVisible && GetPower() > 0) {
    shieldColor = ColorOfLife(GetLife());
    TintShieldEffect(WornShield(), 0);
    if (const auto charInfo = HudPart(&UIGamePlayCommon::charInfo); charInfo && GamePlayData::Get().IsNormalPlay()) {
      if (charInfo->powerGauge) charInfo->powerGauge->SetShiledUIEffect();
    }
    StartGameEffect(WornShield());
  } else if (IsShieldVisible()) {
    // A request to show with no power left also comes here, so it hides a shield that is still on.
    StartShieldEndEffect();
    StopGameEffect(WornShield());
  }
}

void Player::RenderShieldPos() { shieldRoot->SetLocalPosition(0, kShieldHeight, shieldRoot->LocalPosition().z); }

void Player::StartShieldDamageEffect() {
  // A burst that is still running is left to finish, not restarted by the next hit.
  if (isRide || IsActiveGameEffect(RunnerEffect::SHIELD_HIT)) return;
  // It is the life just lost that shatters.
  if (GetPower() > 0) shieldColor = ColorOfLife(GetLife() + 1);
  FlashShieldEffect(RunnerEffect::SHIELD_HIT, 1);
}

void Player::StartShieldEndEffect() {
  if (!isRide && !IsActiveGameEffect(RunnerEffect::SHIELD_END)) FlashShieldEffect(RunnerEffect::SHIELD_END, 0);
}

void Player::StartShieldPickupEffect() {
  shieldColor = ColorOfLife(GetLife());
  FlashShieldEffect(RunnerEffect::SHIELD_PICKUP, 1);
}

void Player::FlashShieldEffect(RunnerEffect effect, int firstTinted) {
  TintShieldEffect(effect, firstTinted);
  gameEffects[static_cast<size_t>(effect)]->StartEffect(kFlashSec);
}

// The emitters before `firstTinted` keep their own colour.
void Player::TintShieldEffect(RunnerEffect effect, int firstTinted) {
  int index = 0;
  gameEffects[static_cast<size_t>(effect)]->GetNode().Walk(Search::IncludeInactive, [&](Node& node) {
    ParticleEmitter* emitter = node.FindComponent<ParticleEmitter>();
    // `index` counts only nodes that have an emitter. With `firstTinted` 1, the first emitter met
    // in the walk is passed over and the rest are tinted; with 0, all are.
    if (emitter && index++ >= firstTinted) emitter->color = shieldColor;
  });
}

}  // namespace tambrel
