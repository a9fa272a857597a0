/*
 * Settles what happens when a monster and a runner touch. CheckContact finds the touched side,
 * Judge turns it into an outcome without changing anything, and the outcome then hurts the monster
 * or pushes, bounces or hurts the runner. A hit leaves its damage type in the monster's state,
 * where the death code reads it for the sound, spin and throw. RefreshMultiPlayer takes a shorter
 * path that moves a remote runner but never hurts the monster.
 */
#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// How far a bouncing runner is left inside the monster.
constexpr float kOverlap = 0.2f;
constexpr float kPoisonSec = 5;
constexpr float kBossStagePenaltySec = -25;

// At the top of a giant's strong jump there is no bounce: it goes straight through.
bool CrashesThrough(const Player& runner) {
  // A runner that is not falling passes at once; a falling one must be within 0.15 of its top.
  // With a top of 12, a fall at 11.9 still crashes through and one at 11.8 does not.
  return runner.IsGiant() && runner.GetLastJumpPower() >= 85 &&
         (!runner.IsFall() || runner.GetJumpTopPosY() - runner.GetY() <= 0.15f);
}

}  // namespace

void Monster::CheckContact(Player& runner) {
  if (state.isHitChecked || runner.IsDying() || runner.IsWarp()) return;
  const SIDE side = FindHitSide(runner);
  switch (Judge(runner, side)) {
    case Outcome::None: break;
    case Outcome::MonsterHurt:
      state.isHitChecked = true;
      TakeHit(runner, side);
      break;
    case Outcome::RunnerPushed:
      state.isHitChecked = true;
      runner.SetApproachedWallMonster(this);
      // Reading the bases as offsets from each position, a monster at 10 with a left base of -2
      // and a runner with a right base of 1 put the runner at 7, so the two edges meet at 8.
      runner.SetX(GetX() - runner.hitbox_Monster.GetRightBase() + hitbox.GetLeftBase());
      break;
    case Outcome::RunnerHurt:
      state.isHitChecked = true;
      HurtRunner(runner);
      break;
    // Neither this nor a bumped head sets isHitChecked, so the same monster can still be touched
    // on a later frame.
    case Outcome::RunnerBounced: BounceRunner(runner); break;
    case Outcome::RunnerBumpedHead:
      BumpRunnerHead(runner);
      runner.ResetHeadingMonsterNum();
      break;
  }
}

FieldHitBox::SIDE Monster::FindHitSide(Player& runner) {
  RefreshHitBox();
  runner.RefreshHitBox();
  // The runner's motion is taken relative to the monster's, so a monster that moves into a slower
  // runner is judged by its own movement too.
  return hitbox.GetHitDir(runner.hitbox_Monster, runner.GetDx() - GetDx(), runner.GetDy() - GetDy());
}

Monster::Outcome Monster::Judge(const Player& runner, SIDE side) const {
  if (side == SIDE::NONE) return Outcome::None;
  // These lose from whatever side they are touched, so the test comes before the approach rules
  // are read.
  if (IsPcoMonster() || IsBubble() || state.isBubbleChanged) return Outcome::MonsterHurt;
  // A boss object yields to a glide alone. Elsewhere a giant beats everything, while a ride does
  // not get past a ghost.
  const bool isOverpowered = state.isBossObject
                                 ? runner.IsGlide()
                                 : runner.IsGiant() || (runner.IsRide() && !kind->Is(MonsterKind::Family::Ghost));
  if (isOverpowered) return Outcome::MonsterHurt;

  const auto bySide = [](APPROACH_TYPE approach, Outcome ok, Outcome push) {
    return approach == APPROACH_TYPE::OK ? ok : approach == APPROACH_TYPE::PUSH ? push : Outcome::RunnerHurt;
  };
  switch (side) {
    case SIDE::TOP:
      // A runner that meets an open top without falling neither hurts the monster nor gets hurt,
      // and the contact stays open for a later frame.
      return bySide(state.approach.up, runner.IsFall() ? Outcome::MonsterHurt : Outcome::None, Outcome::RunnerBounced);
    case SIDE::BOTTOM: return bySide(state.approach.down, Outcome::MonsterHurt, Outcome::RunnerBumpedHead);
    case SIDE::LEFT: return bySide(state.approach.left, Outcome::MonsterHurt, Outcome::RunnerPushed);
    // There is no push from this side, so PUSH hurts the runner just as a refusal does.
    case SIDE::RIGHT: return bySide(state.approach.right, Outcome::MonsterHurt, Outcome::RunnerHurt);
    // CENTER ends up here, because it has no approach setting that could allow it.
    default: return Outcome::RunnerHurt;
  }
}

void Monster::TakeHit(Player& runner, SIDE side) {
  Damage(1);
  state.lastHitPlayer = runner;
  // This refers into the state, so the type is already stored when the sound and Die read it
  // below.
  DAMAGE_TYPE& type = state.lastDamageType;
  if (runner.IsFlyable()) {
    type = DAMAGE_TYPE::CRASH;
  } else if (side == SIDE::TOP) {
    type = TakeStomp(runner);
  } else if (side == SIDE::BOTTOM) {
    type = TakeHeading(runner);
  } else if (side == SIDE::LEFT) {
    type = runner.IsRide() && runner.IsGlide() ? DAMAGE_TYPE::GLIDECRASH : DAMAGE_TYPE::CRASH;
  } else {
    type = side == SIDE::RIGHT ? DAMAGE_TYPE::PRESS : TakeCenterHit(runner);
  }
  if (side != SIDE::CENTER || runner.IsFlyable() || runner.IsRide()) SetDamageEffect(side);
  // Done after the branches, so the runner still gets its bounce or bump while the death plays as
  // a crash.
  if (state.isBossObject) type = DAMAGE_TYPE::CRASH;

  SoundPlay_MonsterDie();
  const bool isUnrewarded = GamePlayData::Get().isBonusPlay || GamePlay::IsSpeedRunMode() || state.isBossObject ||
                            state.isBattleObject || kind->Is(MonsterKind::Family::Ghost);
  isUnrewarded ? Die() : DieWithWingStar(true);
  runner.DamageToSomethingEffect();
}

Monster::DAMAGE_TYPE Monster::TakeStomp(Player& runner) {
  const bool isStamp = runner.IsHardLanding();
  if (isStamp) ReportBonusKill();
  if (!IsWeightless()) {
    // A hard landing that crashes through has already been reported above, but its type is CRASH
    // and not STAMP.
    if (CrashesThrough(runner)) return DAMAGE_TYPE::CRASH;
    BounceRunner(runner);
  }
  return isStamp ? DAMAGE_TYPE::STAMP : DAMAGE_TYPE::PRESS;
}

Monster::DAMAGE_TYPE Monster::TakeHeading(Player& runner) {
  const bool isPowerful = ReportBonusKill();
  if (!IsWeightless() && !runner.IsGiant()) BumpRunnerHead(runner);
  return isPowerful ? DAMAGE_TYPE::POWERHEADING : DAMAGE_TYPE::HEADING;
}

// The order of the tests matters: a ride crashes even into a weightless monster, and the jump is
// left for a runner of normal size on foot.
Monster::DAMAGE_TYPE Monster::TakeCenterHit(Player& runner) const {
  if (runner.IsRide()) return DAMAGE_TYPE::CRASH;
  if (IsWeightless()) return DAMAGE_TYPE::PRESS;
  if (runner.IsGiant()) return DAMAGE_TYPE::CRASH;
  runner.JumpByMonster(false, false);
  return DAMAGE_TYPE::PRESS;
}

void Monster::BounceRunner(Player& runner) const {
  runner.SetY(hitbox.top + (runner.hitbox_Monster.bottom - runner.GetY()) - kOverlap);
  runner.JumpByMonster(false, true);
}

void Monster::BumpRunnerHead(Player& runner) const {
  // With the monster's bottom at 8 and a runner at 3 whose box top is at 6.5, the runner moves to
  // 8 - 3.5 + 0.2 = 4.7. Its head is then at 8.2, just inside the monster.
  runner.SetY(hitbox.bottom - (runner.hitbox_Monster.top - runner.GetY()) + kOverlap);
  runner.HeadingByMonster();
}

void Monster::HurtRunner(Player& runner) {
  if (state.isBossObject) {
    if (const auto boss = GameObjectManager::Instance()->GetBoss()) boss->DamagePlayer(kBossStagePenaltySec, 0);
  } else if (IsOptionOn("DEBUFF")) {
    DebuffToPlayer(runner);
  } else {
    runner.DamageWithAnimation(GetDamagePower());
  }
}

void Monster::DebuffToPlayer(Player& runner) {
  if (OptionIs(options, "DC", "PCO_2")) {
    PoisonForBoss(runner);
  } else if (OptionIs(options, "DC", "GHOST")) {
    if (!runner.IsGhost()) StartTask(GhostDebuffProcess());
  } else if (OptionIs(options, "DC", "G_PCO_2")) {
    runner.StopSkill(SkillType::FAST_BUFF);
    Poison(runner);
    runner.DamageWithAnimation(GetDamagePower());
  }
}

void Monster::Poison(Player& runner) {
  runner.StartSkill(SkillType::POISON_DEBUFF, kPoisonSec);
  GamePlay::Instance()->audioManager->PlaySound("SFX_PICOPICO_POISON");
}

void Monster::SetDamageEffect(FieldHitBox::SIDE side) {
  if (IsBubble()) return;
  GameGlobalEffectManager& effects = *GameGlobalEffectManager::Instance();
  // This effect ignores the side, so it is the one case where a CENTER hit shows something.
  if (monsterCode == "PCO_2" && GamePlayData::Get().isBossPlay) {
    effects.StartModeEffect(ModeEffectKind::MONSTER_HIT_3, GetCenterX(), GetCenterY(), 1);
  } else if (side != SIDE::NONE && side != SIDE::CENTER) {
    const EffectKind effect = side == SIDE::TOP ? EffectKind::MONSTER_HIT_1 : EffectKind::MONSTER_HIT_2;
    effects.StartEffect(effect, GetCenterX(), GetCenterY(), 1);
  }
}

void Monster::AllApproachChangeOk() {
  state.approach = {APPROACH_TYPE::OK, APPROACH_TYPE::OK, APPROACH_TYPE::OK, APPROACH_TYPE::OK};
}

void Monster::RefreshMultiPlayer(Player& remote) {
  if (!state.isAlive || remote.IsDying() || remote.IsWarp()) return;
  const SIDE side = FindHitSide(remote);
  if (remote.IsFlyable()) return;
  if (side == SIDE::TOP) {
    // Follows the rule in Judge: an open top counts only for a falling runner, unless the monster
    // is one that loses from every side.
    const bool needsFall =
        !IsPcoMonster() && !IsBubble() && !state.isBubbleChanged && state.approach.up == APPROACH_TYPE::OK;
    if (!needsFall || remote.IsFall()) BounceRunner(remote);
  } else if (side == SIDE::BOTTOM) {
    BumpRunnerHead(remote);
  } else if (side == SIDE::CENTER && !remote.IsRide()) {
    remote.JumpByMonster(false, false);
  }
}

}  // namespace tambrel
