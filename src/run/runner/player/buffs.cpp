// Protection, fever and burning, and the groups in which skills are stopped.

#include <algorithm>

#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_combo.h"
#include "run/hud/ui_game_play_common.h"
#include "run/objects/monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kMaxGhostSec = 7;
constexpr float kBlinkSec = 0.1f;

}  // namespace

void Player::StartGhostSkill(bool isShieldCheck, float damageGhostSec) {
  // A start adds to what is left, and the limit is on the sum. A protection that reaches it blinks until it ends.
  const float leftSec = FindSkillData(SkillType::GHOST).GetLeftSec();
  const bool reachesLimit = leftSec + damageGhostSec > kMaxGhostSec;
  const float sec = reachesLimit ? kMaxGhostSec : damageGhostSec;
  StartSkill(SkillType::GHOST, reachesLimit ? kMaxGhostSec - leftSec : damageGhostSec);
  if (charAni && !(isShieldCheck && IsShield())) charAni->StartGhosting(sec, true, kBlinkSec);
  if (ride && ride->charAni) ride->charAni->StartGhosting(sec, true, kBlinkSec);
}

void Player::SetComboFever(float comboNum, float time) {
  const float now = StageClock::Get().time;
  auto& combo = Monster::Combo();
  if (now > combo.monsterComboTime) Monster::ComboReset();
  combo.monsterComboNum += comboNum;
  combo.monsterComboTime = now + time;
  if (const auto hud = OwnHud()) hud->SetCombo(static_cast<int>(combo.monsterComboNum));
}

// The fire goes out early when there is no power left to burn.
Task Player::BurnProcess() {
  do {
    co_await Seconds(1);
    if (GetPower() <= 0) StopSkill(SkillType::FIRE_DEBUFF);
  } while (IsSkillOn(SkillType::FIRE_DEBUFF));
}

void Player::StopDebuffSkills() {
  using enum SkillType;
  StopSkills({GHOST_DEBUFF, FIRE_DEBUFF, ICE_DEBUFF, POISON_DEBUFF, SLOW_DEBUFF});
}

void Player::StopItemSkills() {
  using enum SkillType;
  StopSkills({MAGNET, MONSTERGRADECHANGE, OBJECTGRADECHANGE, COMBOFEVER, SCOREBONUS, COINBONUS, WINGSTARGRADECHANGE,
              STARGRADECHANGE, RINGGRADECHANGE, ABSOLUTEBUBBLE, ITEMBUBBLE, CANDYCHANGE});
  if (const auto hud = CommonHud()) {
    for (const Ref<UIGameCombo>& combo : hud->combos) combo->ComboUIOff();
  }
  Monster::ComboReset();
}

}  // namespace tambrel
