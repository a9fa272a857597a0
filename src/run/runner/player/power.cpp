/*
 * Keeps the runner's power, which is stored as health, and derives lives and resurrections from
 * it, showing or hiding the shield as it changes.
 */
#include <algorithm>

#include "core/app/math_datas.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_character_info.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr int kPowerPerLife = 50;
constexpr float kPowerPerResurrection = 100;
constexpr float kMaxPower = 99 * kPowerPerLife;

}  // namespace

void Player::SetStartPower() {
  // The maximum has to be set first, because SetPower cuts its value to maxPower.
  SetMaxPower(kMaxPower);
  if (!GamePlay::IsPracticeRunMode()) {
    SetPower(abilityData.GetPowerMaxBonusValue());
    return;
  }
  SetPower(kMaxPower);
  if (const auto charInfo = HudPart(&UIGamePlayCommon::charInfo)) charInfo->SetInfiniteMode();
}

void Player::SetPower(float power) { SetHealth(std::min(power, maxPower)); }

void Player::AddPower(float change) {
  const bool hadPower = GetPower() != 0;
  SetPower(std::max(GetPower() + change, 0.0f));
  if (isRide) return;

  // Between zero and one life's worth the shield stays as it was.
  if (hadPower && GetPower() == 0) {
    SetShieldVisible(false);
  } else if (GetPower() >= kPowerPerLife) {
    SetShieldVisible(true);
    if (change >= kPowerPerLife) StartShieldPickupEffect();
  }
}

// The division drops the remainder: a power of 149 makes 2 lives, 150 makes 3.
int Player::GetLife() const { return MathDatas::RoundToInt(GetPower()) / kPowerPerLife; }

int Player::GetResurrectionNum() const { return ToInt(GetPower() / kPowerPerResurrection); }

}  // namespace tambrel
