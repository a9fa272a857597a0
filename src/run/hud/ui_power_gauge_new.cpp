/*
 * Shows the local runner's power as a bar and a count of lives, 50 power to a life. Refresh eases
 * the shown value and swaps between the shield and normal gauges; SetShiledUIEffect works apart
 * from it, from the runner's own life count.
 */
#include "run/hud/ui_power_gauge_new.h"

#include <utility>

#include "core/app/util.h"
#include "engine/effects/particle_emitter.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/hud/shown_power.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kPowerPerLife = 50;
constexpr float kFullBarPower = 3 * kPowerPerLife;

}  // namespace

DEFINE_COMPONENT(UIPowerGaugeNew) {
  FIELDS(lblLife, powerBar, shiledGauge, normalGauge, powerGaugeParticles, powerGaugeEffect, powerGaugeActiveEffect);
}

void UIPowerGaugeNew::Refresh() {
  power = EaseShownPower(power, GamePlay::Instance()->LocalRunner().GetPower(), StageClock::Get().deltaTime);
  const bool hasPower = power > 0;
  shiledGauge->SetActive(hasPower);
  normalGauge->SetActive(!hasPower);
  powerGaugeEffect->SetActive(hasPower);
  if (!hasPower) return;
  powerBar->SetValue(power / kFullBarPower);
  // Rounded before the division, so an eased 99.6 counts as 100 and gives 2 lives, not 1.
  const int lives = MathDatas::RoundToInt(power) / kPowerPerLife;
  // The text is rebuilt only when the count changes.
  if (std::exchange(shownLives, lives) != lives) lblLife->SetText(Format("x{0}", lives));
}

void UIPowerGaugeNew::SetShiledUIEffect() {
  const int lives = GamePlay::Instance()->LocalRunner().GetLife();
  const Color color = Util::HexToColor(lives == 1 ? "FF7BD5FF" : lives == 2 ? "56BFFFFF" : "FFE649FF");
  // Switched off and on around the colour change, so the effect is activated anew even if it was
  // already on.
  powerGaugeActiveEffect->SetActive(false);
  for (const auto& particles : powerGaugeParticles) particles->color = color;
  powerGaugeActiveEffect->SetActive(true);
}

}  // namespace tambrel
