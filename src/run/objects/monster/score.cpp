/*
 * Works out what a kill is worth and shows it. AddScore extends the combo, which all monsters
 * share, scales the monster's points by the runner's abilities and the combo, and adds the result
 * to the run. Bubbles and ring candy take a simpler path that neither reads nor extends the combo.
 */
#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_score_point.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/capsule.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kComboSec = 1.5f;

// The place is in the stage's coordinates, which a mirror turns round.
void ShowScore(float score, float x, float y, float multiple) {
  const Vec3 worldPos = GamePlay::Instance()->GetNode().LocalToWorld({x, y, 0});
  if (const auto hud = CommonHud()) hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NORMAL, score, worldPos, multiple);
}

void CountCombo(const Player& killer) {
  Monster::ComboState& combo = Monster::Combo();
  const float now = StageClock::Get().time;
  const bool goesOn = now < combo.monsterComboTime;
  if (!goesOn) Monster::ComboReset();
  // The double step needs a combo that is already going, so the first kill after a reset adds one
  // even during the fever.
  combo.monsterComboNum += goesOn && killer.IsComboFever() ? 2 : 1;

  float window = kComboSec + GamePlay::Instance()->LocalRunner().abilityData.GetComboTimeBonusValue();
  // Keeps the combo open for at least as long as the fever lasts. Without either bonus, a kill at
  // 10 seconds leaves it open until 11.5.
  if (killer.IsComboFever()) window = std::max(window, killer.GetSkillLeftSec(SkillType::COMBOFEVER));
  combo.monsterComboTime = now + window;
}

float KillScore(float scorePoint, const Player& runner) {
  const GameAbilityData& abilities = runner.abilityData;
  const float rideBonus = runner.IsRide() ? abilities.GetMonsterScoreBonusWhileRideRate() : 0;
  const float score = scorePoint * (1 + abilities.GetMonsterScoreBonusPercent() + rideBonus);
  const float count = Monster::Combo().monsterComboNum;
  if (count < 2) return score;
  // The bonus starts at the second kill: 110 points become 110 + 110 * 0.22 = 134.2, and at a
  // count of 6 they become 143, before any combo ability.
  return score + score * ((count - 1) * 0.02f + 0.2f) * (1 + abilities.GetComboScoreBonusPercent());
}

}  // namespace

void Monster::ComboReset() {
  Combo().monsterComboNum = Combo().monsterComboStartNum;
  Combo().monsterComboTime = 0;
}

void Monster::AddScore() {
  GamePlay& run = *GamePlay::Instance();
  if (!state.lastHitPlayer) state.lastHitPlayer = run.LocalRunner();
  // Comes before KillScore, which reads the new count, so this kill already gains from it.
  CountCombo(*state.lastHitPlayer);

  // A ride's own move multiplies the score.
  const GameAbilityData& abilities = run.LocalRunner().abilityData;
  float bonusRate = 0;
  float multiple = 1;
  if (state.lastDamageType == DAMAGE_TYPE::STAMP) {
    if (abilities.GetScoreBonusWhileStampWithRideRate() > 0) multiple = abilities.GetRideSkillSpecialValue_01();
    // The run takes the extra share while the display takes the whole factor: a multiple of 1.5
    // gives a rate of 0.5.
    bonusRate = multiple - 1;
    ++run.counters.stampMonsterCount;
  } else if (state.lastDamageType == DAMAGE_TYPE::FIREBALL) {
    if (const float factor = abilities.GetScoreBonusByFireballPercent(); factor > 0) bonusRate = factor - 1;
    multiple = abilities.GetRideSkillSpecialValue_01();
    ++run.counters.breathMonsterCount;
  }
  const float score = KillScore(GetScorePoint(), run.LocalRunner());
  run.AddScoreWithUI(score, bonusRate);
  ShowScore(score, GetCenterX(), GetCenterY(), multiple);

  // A monster in a bubble earns the bubble's score on top of its own.
  if (state.isBubbleChanged) BubbleAddScore();
  if (const auto hud = CommonHud(); hud && GetComboNum() > 0) hud->SetCombo(GetComboNum());
}

void Monster::BubbleAddScore() const {
  GamePlay& run = *GamePlay::Instance();
  AddBubbleLikeScore(state.isGoldBubble ? MonsterKind::BUBBLEGOLD_SCORE : MonsterKind::BUBBLE_SCORE);
  run.audioManager->PlaySound("SFX_INGAME_SKILL_BUBBLE_PANG");
  ++run.counters.bubbleCount_inplay;
  if (state.isGoldBubble) ++run.counters.goldBubbleCount;
}

void Monster::AddBubbleLikeScore(float base) const {
  GamePlay& run = *GamePlay::Instance();
  const Player& runner = run.LocalRunner();
  const float rideBonus = runner.IsRide() ? runner.abilityData.GetBubbleScoreWhileRidePercent() : 0;
  // The two bonuses are added together, not multiplied: a base of 200 with 0.1 and 0.2 gives 260.
  const float score = base + base * (runner.abilityData.GetBubbleScorePercent() + rideBonus);
  run.AddScoreWithUI(score);
  // Shown 1.5 lower than a kill's score, since a monster in a bubble shows both at once.
  ShowScore(score, GetCenterX(), GetCenterY() - 1.5f, 1);
}

void Monster::RecoverCapsuleEnergy() const {
  const Player& runner = GamePlay::Instance()->LocalRunner();
  const auto capsule = runner.GetCapsule();
  const float chance = runner.abilityData.GetRecoverCapsuleEnergyWhenGet_KillGoldenMonsterValue();
  // The test for a chance above zero keeps a roll of 0 from paying out to a runner without this
  // ability.
  if (capsule && chance > 0 && chance >= static_cast<float>(Random::Range(0, 100))) capsule->AddEnergy(1);
}

}  // namespace tambrel
