// What a hurdle is worth when it is passed, popped or broken.

#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float BUBBLE_SCORE = 200;
constexpr float BUBBLEGOLD_SCORE = 500;
// A candy in a bubble shows two scores; the bubble's stands this much lower.
constexpr float kBubblePopUpDrop = 1.5f;

// Only the pop-up depends on the HUD; the points are added by the callers, so they count without
// one.
void ShowScore(float score, Vec3 at) {
  if (const auto hud = CommonHud()) hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NORMAL, score, at, 1);
}

}  // namespace

// A candy in a bubble is paid twice, the bubble first. Each step overwrites scorePoint, so the
// bubble's score must be awarded before AddCandyScore works out its own.
void Hurdle::AddScore() {
  const Vec3 here = GetNode().WorldPosition();
  if (hurdleType == TYPE::RING) {
    AddRingScore();
  } else if (hurdleType == TYPE::MACE || (!bubble.isChanged && !isCandyChanged)) {
    AwardScorePoint(here);
  } else {
    if (bubble.isChanged) {
      SetBubbleScore();
      AwardScorePoint(isCandyChanged ? hurdleObject->WorldPosition() - Vec3(0, kBubblePopUpDrop, 0) : here);
    }
    if (isCandyChanged) AddCandyScore();
  }

  MissionCounters& counters = GamePlay::Instance()->counters;
  // Counted apart from the score, whichever branch above awarded it.
  if (bubble.isChanged) {
    ++counters.bubbleCount_inplay;
    PlaySound("SFX_INGAME_SKILL_BUBBLE_PANG");
  }
  if (bubble.isGold) ++counters.goldBubbleCount;
}

void Hurdle::AwardScorePoint(Vec3 popUpAt) const {
  // A hurdle worth nothing shows no pop-up either.
  if (scorePoint <= 0) return;
  GamePlay::Instance()->AddScoreWithUI(scorePoint);
  ShowScore(scorePoint, popUpAt);
}

void Hurdle::AddRingScore() {
  GamePlay& run = *GamePlay::Instance();
  const Player& runner = run.LocalRunner();
  float bonus = runner.abilityData.GetRingStarScoreBonusPercent();
  if (runner.IsRide()) bonus += runner.abilityData.GetRingScoreBonusWhileRideRate();
  // The bonus is handed over separately here, while the pop-up shows the finished sum: 1000 with
  // bonuses of 0.2 and 0.1 shows 1300.
  run.AddScoreWithUI(scorePoint, bonus);
  ShowScore(scorePoint * (1 + bonus), GetNode().WorldPosition());
}

void Hurdle::SetBubbleScore() {
  const Player& runner = GamePlay::Instance()->LocalRunner();
  float bonus = runner.abilityData.GetBubbleScorePercent();
  if (runner.IsRide()) bonus += runner.abilityData.GetBubbleScoreWhileRidePercent();
  const float base = bubble.isGold ? BUBBLEGOLD_SCORE : BUBBLE_SCORE;
  // Both bonuses are added up before they are applied: a gold bubble with 0.2 and 0.1 is worth
  // 650.
  scorePoint = base + base * bonus;
}

void Hurdle::AddCandyScore() {
  Player& runner = GamePlay::Instance()->LocalRunner();
  const GameAbilityData& ability = runner.abilityData;
  scorePoint = CANDYBALLSCORE * (1 + ability.GetCandyScoreBonus());
  // This bonus is applied on top of the first, unlike the bubble's: 0.1 and 0.5 give 1.65 times
  // the base, not 1.6.
  if (runner.IsRide()) scorePoint += scorePoint * ability.GetCandyScoreBonusWhileRidePercent();
  AwardScorePoint(GetNode().WorldPosition());

  if (ability.GetRandomItemAcquireCandyBallPercent() > DrawPercent()) runner.StartRandomSkill(kRandomSkillSec, "");
  const float gaugePercent = ability.GetAddSkillPointAcquireCandyballValue();
  // Tests the type, so a hurdle of another type that only counts as changed to candy fills no
  // gauge. With a maximum of 200, a value of 5 adds 10 points.
  if (gaugePercent > 0 && hurdleType == TYPE::CANDYBALL) {
    runner.AddSkillPoint(runner.GetMaxSkillPoint() * gaugePercent * 0.01f, true);
  }
}

// Draws whole numbers only, so under a strict comparison a chance of 0.5 wins as often as a chance
// of 1.
float Hurdle::DrawPercent() { return static_cast<float>(Random::Range(0, 100)); }

}  // namespace tambrel
