// Every gain of score and gold, and what multiplies it.

#include "core/app/util.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_score_info.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kPerCent = 0.01f;

// One of these states is enough, and several at once count no more than one.
bool HasActiveItem(Player& runner) {
  return runner.IsMagnet() || runner.IsGradeChangeObject() || runner.IsGradeChangeMonster() || runner.IsComboFever() ||
         runner.IsScoreBonus() || runner.IsItemBubble();
}

// 2 for C002.
int CharacterNumberOf(Player& runner) {
  // Reads the third and fourth characters, so C012 gives 12. The length check returns 0 for short
  // codes and keeps substr from starting beyond the end, which would throw.
  const std::string code = runner.GetCharAniName();
  return code.size() < 4 ? 0 : Util::ParseInt(code.substr(2, 2));
}

}  // namespace

// Bonuses are added to 1 rather than multiplied with each other. An ability bonus of 0.1 and an
// account bonus of 20 give 1.3; a ride skill value of 1.5 makes that 1.95, and an item bonus of 10
// then makes it 2.05.
float GamePlay::CalculateAllScoreBonuses() const {
  const GamePlayData& play = GamePlayData::Get();
  Player& runner = LocalRunner();
  const GameAbilityData& abilities = runner.abilityData;

  float multiplier = 1 + abilities.GetScoreBonusPercent();
  if (runner.IsRide()) {
    multiplier +=
        abilities.GetScoreBonusWhileRidePercent() + abilities.GetRideScoreBonus(runner.GetRide()->GetRideNumber());
    if (runner.IsAir()) multiplier += abilities.GetScoreBonusWhileJumpWithRideRate();
  }
  // These four are whole percentages, unlike the ability values above, which are added as
  // fractions.
  for (const float perCent :
       {play.readyAccountScoreBonus, play.readyGuildScoreBonus, currentK001ScoreBonus, currentGuildBuffScoreBonus}) {
    multiplier += kPerCent * perCent;
  }
  // The place matters: this multiplies everything gathered so far, but not the item bonus added
  // after it.
  if (runner.IsRideScoreBonus()) multiplier *= abilities.GetRideSkillSpecialValue_01();
  if (const float itemBonus = abilities.GetScoreBonusItemActivationPercent(); itemBonus > 0 && HasActiveItem(runner)) {
    multiplier += kPerCent * itemBonus;
  }
  return multiplier;
}

// Outside the zones the gain is split, so that base and bonus add up to the total. With a
// multiplier of 1.3 and the score bonus running, 100 becomes 260: 100 base and 160 bonus. Candy
// world and the calculate zone book the total as one sum, and candy world wins when both apply.
void GamePlay::AddScore(float addScore) {
  const float total = CalculateAllScoreBonuses() * addScore * (LocalRunner().IsScoreBonus() ? 2.0f : 1.0f);
  if (LocalRunner().IsCandyWorld()) {
    scoreData.AddCandyWorldZoneScore(total);
  } else if (isCalculateZoneProcessing) {
    scoreData.AddCalculateZoneScore(total);
  } else {
    scoreData.AddBaseScore(addScore, true);
    scoreData.AddBonusScore(total - addScore, true);
  }
}

void GamePlay::AddScoreWithUI(float addScore, float bonusRate) {
  // The rate is a fraction, so 0.5 turns 100 into 150, and the usual multipliers still come on
  // top. A rate of zero or less changes nothing.
  AddScore(bonusRate > 0 ? addScore * (1 + bonusRate) : addScore);
  RefreshScoreUI();
}

// The amount is booked as given: no multiplier applies, and neither zone's tally gets it.
void GamePlay::AddBonusScore(float addScore, bool isWithThisStage) {
  scoreData.AddBonusScore(addScore, isWithThisStage);
  RefreshScoreUI();
}

void GamePlay::RefreshScoreUI() const {
  const Ref<UIGameScoreInfo> scoreBox = HudPart(&UIGamePlayCommon::scoreInfo);
  if (!scoreBox) return;
  if (LocalRunner().IsCandyWorld()) {
    scoreBox->SetCandyWorldScore(scoreData.GetCandyWorldBaseScore_ThisStage());
  } else {
    scoreBox->SetScore(scoreData.GetTotalScore());
  }
}

float GamePlay::CalculateAllGoldBonuses() { return GamePlayData::Get().readyChampionShipGoldBonus * kPerCent; }

// With a bonus of 25, a gain of 10 is booked as 10 base and 2.5 bonus. RefreshGoldUI shows the
// base part alone.
void GamePlay::AddGold(float addGold) {
  scoreData.AddBaseGold(addGold);
  scoreData.AddBonusGold((CalculateAllGoldBonuses() + 1) * addGold - addGold);
}

void GamePlay::RefreshGoldUI() const {
  if (const auto hud = UIGamePlayBase::Instance()) hud->SetGold(scoreData.GetBaseGold());
}

void GamePlay::GuildBuffAbiltyCalculate() {
  // Starting from zero lets this be called again without stacking the buffs.
  currentGuildBuffScoreBonus = 0;
  GuildBuffAbilityRegion(true);
  GuildBuffAbilityChar(true);
}

// The amount added is remembered, so that taking it off removes exactly that much even if the
// region has changed since. Take the old amount off before adding another: a second add overwrites
// what is remembered.
void GamePlay::GuildBuffAbilityRegion(bool add) {
  if (add) lastGuildBuffRegion = LocalRunner().abilityData.GetRegionScoreBonus(currentPlayRegion);
  currentGuildBuffScoreBonus += add ? lastGuildBuffRegion : -lastGuildBuffRegion;
}

// Works like the region's share and has its own remembered amount, so either can be exchanged
// without touching the other.
void GamePlay::GuildBuffAbilityChar(bool add) {
  if (add) lastGuildBuffChar = LocalRunner().abilityData.GetCharacterScoreBonus(CharacterNumberOf(LocalRunner()));
  currentGuildBuffScoreBonus += add ? lastGuildBuffChar : -lastGuildBuffChar;
}

}  // namespace tambrel
