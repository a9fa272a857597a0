// The points and charges that the character's skill costs.

#include <algorithm>

#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_skill.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kFullSkillPoints = 900;
constexpr float kFastChargeRate = 3;
constexpr int kHuntingBoomerangCount = 3;

}  // namespace

// Null for a runner that is not the player's own or has no HUD, so each use has to check it.
Ref<UIGameSkill> Player::SkillButton() const {
  const auto hud = OwnHud();
  return hud ? hud->uiSkill : nullptr;
}

void Player::SetMaxSkillPoint() {
  // The bonus is used as a fraction: 0.2 leaves 900 - 180 = 720 points to gather. A negative bonus
  // counts as none, so the cost does not rise above 900.
  maxSkillPoint = kFullSkillPoints - kFullSkillPoints * std::max(abilityData.GetSkillChargeBonusPercent(), 0.0f);
}

void Player::AddSkillPoint(float addValue, bool isFastCharging) {
  curSkillPoint += addValue;
  if (curSkillPoint > maxSkillPoint) {
    // At 700 of 720, a gain of 50 fills the gauge and puts 30 aside for BeginNextCharge.
    leftSkillPoint += curSkillPoint - maxSkillPoint;
    curSkillPoint = maxSkillPoint;
  }
  SetSkillBtnGauge(isFastCharging);
}

void Player::SetSkillBtnGauge(bool isFastCharging) {
  const auto button = SkillButton();
  if (!button) return;
  button->SetSkillBtnGauge(GetSkillGaugeValue());
  button->SetSkillCount(curSkillCount);
  if (isFastCharging) button->SetFastSkillBtnGauge(kFastChargeRate);
}

void Player::Start_TimeSkillPointProcess() {
  if (!GamePlay::IsBattle() && !IsCandyWorld()) skillCharging.Restart(Time_SkillPoint_Process());
}

void Player::Stop_TimeSkillPointProcess() { skillCharging.Stop(); }

Task Player::Time_SkillPoint_Process() {
  float lastGainTime = StageClock::Get().time;
  // The process ends by itself once the gauge is full, so the next charge has to start it again.
  while (curSkillPoint < maxSkillPoint) {
    if (const float now = StageClock::Get().time; now > lastGainTime + 1) {
      AddSkillPoint(GamePlay::Instance()->recoverSkillPoint, false);
      // Counting restarts from this frame, so the part of a frame beyond the second is not carried
      // over.
      lastGainTime = now;
    }
    co_await NextFrame();
  }
}

void Player::SetMaxSkillCount() {
  curSkillCount = 0;
  if (GetCharAniName() != kBoomerangCharacter) {
    maxSkillCount = 1;
  } else if (GamePlay::IsHuntingBoomerangMode()) {
    // Hunting starts with every boomerang in hand; the other cases start with none.
    maxSkillCount = curSkillCount = kHuntingBoomerangCount;
  } else {
    maxSkillCount = abilityData.GetCharSkillSpecialValue();
  }
}

void Player::AddSkillCount(int addValue, bool resetSkillPoint) {
  curSkillCount = std::min(maxSkillCount, curSkillCount + addValue);
  if (curSkillCount == maxSkillCount) {
    // With no room for another charge the gauge stands full and recovery stops.
    curSkillPoint = maxSkillPoint;
    Stop_TimeSkillPointProcess();
  } else if (resetSkillPoint) {
    BeginNextCharge();
  }
  SetSkillBtnGauge(false);
  PlayOwnSound("SFX_INGAME_SKILL");
}

// What overflowed the last charge counts towards it.
void Player::BeginNextCharge() {
  curSkillPoint = 0;
  if (leftSkillPoint > 0) {
    AddSkillPoint(leftSkillPoint, false);
    if (const auto button = SkillButton()) button->SetSkillCountGauge(0);
    // Cleared after AddSkillPoint, which may add to it again, so at most one full gauge is carried
    // over.
    leftSkillPoint = 0;
  }
  if (!GamePlay::Instance()->IsCalculateZoneProcessing()) Start_TimeSkillPointProcess();
}

bool Player::IsActiveSkillReady() const {
  return IsOverlapSkill() ? curSkillCount > 0 : curSkillPoint >= maxSkillPoint;
}

void Player::SpendActiveSkill() {
  // With room for more charges, the points belong to the next one.
  if (!IsOverlapSkill() || curSkillCount == maxSkillCount) curSkillPoint = 0;
  // Taken off after the test above, which needs the count before the spending: with 3 of 3 charges
  // the points are emptied, with 2 of 3 they stay.
  if (IsOverlapSkill()) --curSkillCount;
}

}  // namespace tambrel
