/*
 * Takes a hit from first contact to its consequences. DamageWithAnimation turns it away if the
 * runner is a ghost, and otherwise lets either the shield or the power pay for it. ReactToHit then
 * picks the bounce, the protection or the death that suits the game mode, and the hit is sent to
 * the other players last. Whether a hit kills is settled before any power is taken, so that order
 * must stay.
 */
#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_combo.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kGhostSecAfterHit = 1.2f;
constexpr char kBoosterSound[] = "SFX_GUILD_SPEEDRUN_BOOSTER";

// The further ahead a racer is, the longer a hit slows it.
void SlowDownRacer(Player& runner) {
  GamePlay& play = *GamePlay::Instance();
  const float seconds = PLAYER_SPEEDRUN_RANK_DEBUFF_SEC.at(play.GetLastPlayerRank());
  runner.StartSkill(SkillType::SLOW_DEBUFF, seconds);
  // Protection is asked for the same number of seconds as the slowdown, though StartGhostSkill
  // limits the total.
  runner.StartGhostSkill(false, seconds);
  runner.StopSkill(SkillType::FAST_BUFF);
  // StopLoopSound takes no name, so the check keeps it from silencing some other loop.
  if (play.audioManager->IsLoopSoundPlaying(kBoosterSound)) play.audioManager->StopLoopSound();
}

}  // namespace

void Player::DamageWithAnimation(float damage) {
  if (IsGhost()) {
    if (!IsLaunched()) JumpByMonster(true, false);
    return;
  }

  const bool isAbsorbed = IsShield();
  // Judged on the power before this hit. With 5 left, a hit of 10 empties the runner but does not
  // kill; the next one does.
  const bool isFatal = !isAbsorbed && GetPower() <= 0;
  if (isAbsorbed) {
    DamageShield(1);
  } else {
    TakeHit(damage);
  }
  ReactToHit(isFatal);

  if (!IsSocketDataSendable()) return;
  SocketManager::Instance()->SendDamage(GetX(), GetY());
  if (const auto battle = BattleHud(); battle && GamePlay::IsSurvivorMode()) battle->AddHeartPoint();
}

void Player::TakeHit(float damage) {
  PlaySound_DAMAGE();
  // The screen reacts if there was power before the hit, the effect below only if some is left
  // after it.
  if (const auto hud = CommonHud(); hud && isControllPlayer && GetPower() > 0) hud->Damage();
  Damage(damage);
  Monster::ComboReset();
  if (GetPower() > 0) StartShieldDamageEffect();
}

void Player::Damage(float damage) {
  AddPower(-damage);
  LogHit("DAMAGE");
  if (AreMovesCounted()) ++GamePlay::Instance()->counters.playerHitCount;
  // Reads the combo before TakeHit resets it, which is why Damage has to come first there.
  if (const auto hud = CommonHud(); hud && Monster::GetComboNum() > 1) {
    for (const Ref<UIGameCombo>& combo : hud->combos) combo->StartDisplay(0);
  }
}

// Nobody dies of a hit in a speed run, against a boss or in a hunt, and a remote runner waits to be told.
void Player::ReactToHit(bool isFatal) {
  // Boss play is handled like an ordinary run even in a hunt, except that no hit is fatal. A hunt
  // without boomerangs has no reaction at all.
  const bool isBossPlay = GamePlayData::Get().isBossPlay;
  if (GamePlay::IsSpeedRunMode()) {
    JumpByMonster(true, false);
    SlowDownRacer(*this);
  } else if (isBossPlay || !GamePlay::IsHuntingMode()) {
    if (isFatal && isControllPlayer && !isBossPlay) {
      StartDie(DIE_TYPE::DAMAGE);
      return;
    }
    JumpByMonster(true, false);
    StartGhostSkill(true, kGhostSecAfterHit);
  } else if (GamePlay::IsHuntingBoomerangMode()) {
    if (!IsLaunched()) JumpByMonster(true, false);
    StartGhostSkill(false, kGhostSecAfterHit);
    if (const auto battle = BattleHud()) {
      battle->AddHuntingPoint("DAMAGE", false, false, false, false, centerObj->WorldPosition());
    }
  }
}

void Player::AddShield(int addNum) {
  // Only the first shield starts the skill; further ones just raise the number.
  if (!IsShield()) StartSkill(SkillType::SHIELD, -1);
  shieldNum += addNum;
}

void Player::DamageShield(int damageNum) {
  // Never below zero: one shield hit for 3 leaves 0 and ends the skill.
  shieldNum = std::max(shieldNum - damageNum, 0);
  if (shieldNum > 0) {
    StartShieldDamageEffect();
  } else {
    StopSkill(SkillType::SHIELD);
    StartShieldEndEffect();
  }
}

void Player::DamageToSomethingEffect() {
  if (isRide && isGlide) ride->StartRideEffect(RideEffect::GLIDE_HIT, 1, 1);
}

}  // namespace tambrel
