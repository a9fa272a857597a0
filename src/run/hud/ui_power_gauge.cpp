/*
 * Draws the local runner's power as a ring that starts again every 100, with icons, a shield
 * effect and a spark at its tip. Init sets the starting look; each Refresh eases the shown power
 * towards the real one, and the look, ring value and spark all follow from that eased value. Time
 * comes from the stage clock.
 */
#include "run/hud/ui_power_gauge.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/hud/hud_parts.h"
#include "run/hud/shown_power.h"
#include "run/hud/ui_game_character_info.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kPowerPerRound = 100;
// The ring is open for this share at either end.
constexpr float kRingGap = 0.05f;
constexpr float kSparkGap = 0.075f;
// The ring's height for a width of 1.
constexpr float kRingAspect = 1.064f;
constexpr float kShieldEffectSec = 2;

struct SparkColors {
  Vec3 start;
  Vec3 end;
};
constexpr SparkColors kFirstRoundSpark{{0.929f, 0.239f, 1}, {0.349f, 0.549f, 1}};
constexpr SparkColors kLaterRoundSpark{{1, 0.956f, 0.317f}, {0.996f, 0.313f, 0.396f}};

const Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

int FullRounds(float power) { return ToInt(power / kPowerPerRound); }

// How far the spark must move along its arm to stay on the ring.
float SparkOffset(float ringValue) {
  // The three pieces meet: -8.71 at half a ring, about -6.3 at three quarters, and 0 at a full
  // one.
  if (ringValue < 0.5f) return 2 * ringValue * -8.71f;
  if (ringValue < 0.75f) return (ringValue - 0.5f) * 2.39f * 4 - 8.71f;
  return (ringValue - 0.75f) * 6.3f * 4 - 6.3f;
}

// The arctangent covers only half a turn, so the middle half of the ring gets the opposite quarter
// turn. At 0 the result is 270, and at 0.5 it is 450, the same as 90.
float SparkAngle(float ringValue) {
  const float slope = glm::degrees(std::atan(std::tan(glm::radians(ringValue * 360)) * kRingAspect));
  return 360 - slope + (ringValue >= 0.25f && ringValue < 0.75f ? 90.0f : -90.0f);
}

}  // namespace

DEFINE_COMPONENT(UIPowerGauge) {
  FIELDS(pgbPower, lblLife, sprBar, sprBar_Under, sprPowerIcon, sprLifeIcon, sprSkullIcon, effShield,
         effectPowerCenterObj, effectPowerObj, effectPowerParticles);
}

// Its looks for the power it starts with; the first refresh brings in the lower round and a skull.
void UIPowerGauge::Init() {
  power = Runner().GetPower();
  const bool hasRounds = FullRounds(power) > 0;
  sprBar->SetSprite(hasRounds ? "Ingame_Gauge_x2" : "Ingame_Gauge_x1");
  if (hasRounds) sprBar_Under->SetSprite(FullRounds(power) > 1 ? "Ingame_Gauge_x2" : "Ingame_Gauge_x1");
  sprBar_Under->SetActive(false);
  sprPowerIcon->SetActive(!hasRounds);
  sprLifeIcon->SetActive(hasRounds);
  sprSkullIcon->SetActive(false);
  effShield->SetActive(false);
}

void UIPowerGauge::Refresh() {
  const float lastPower = power;
  power = EaseShownPower(power, Runner().GetPower(), StageClock::Get().deltaTime);
  ShowLook();
  // Maps the power within the round onto the open part of the ring, 0.05 to 0.95. A power of 150
  // leaves 50, so 0.5 * 0.9 + 0.05 = 0.5.
  const float ringValue = std::fmod(power, kPowerPerRound) / kPowerPerRound * (1 - 2 * kRingGap) + kRingGap;
  lblLife->SetText(FullRounds(power) > 0 ? ToText(Runner().GetResurrectionNum()) : "");
  pgbPower->SetValue(ringValue);
  if (const auto panel = HudPart(&UIGamePlayCommon::charInfo)) panel->SetCharFaceBaseMode(power == 0);

  if (StageClock::Get().time > endPowerEffectTime) effShield->SetActive(false);
  // The effect plays only on a rise, either from zero or into another round; a loss of power never
  // starts it.
  if (power > lastPower && (lastPower == 0 || FullRounds(power) != FullRounds(lastPower))) StartPowerEffect();
  PlaceSpark(ringValue);
}

void UIPowerGauge::ShowLook() {
  const int rounds = FullRounds(power);
  sprSkullIcon->SetActive(power == 0);
  sprPowerIcon->SetActive(power > 0 && rounds == 0);
  sprLifeIcon->SetActive(rounds > 0);
  // At zero the bar sprites keep their last look, and only the icons change.
  if (power == 0) return;
  sprBar->SetSprite(rounds > 0 ? "Ingame_Gauge_x2" : "Ingame_Gauge_x1");
  sprBar_Under->SetSprite(rounds > 1 ? "Ingame_Gauge_x2" : "Ingame_Gauge_x1");
  sprBar_Under->SetActive(rounds > 0);
}

void UIPowerGauge::StartPowerEffect() {
  endPowerEffectTime = StageClock::Get().time + kShieldEffectSec;
  effShield->SetActive(true);
}

void UIPowerGauge::PlaceSpark(float ringValue) {
  // Near the gap the spark is hidden: with these limits, when the round holds less than about 2.8
  // or more than about 97.2 power.
  const bool isOnRing = ringValue >= kSparkGap && ringValue <= 1 - kSparkGap;
  effectPowerObj->SetActive(isOnRing);
  if (!isOnRing) return;
  effectPowerCenterObj->SetLocalAngle(SparkAngle(ringValue));
  effectPowerObj->SetLocalX(SparkOffset(ringValue));
  const SparkColors& colors = FullRounds(power) > 0 ? kLaterRoundSpark : kFirstRoundSpark;
  const Vec3 color = glm::mix(colors.start, colors.end, ringValue);
  for (const auto& particles : effectPowerParticles) particles->color = {color.x, color.y, color.z, 1};
}

}  // namespace tambrel
