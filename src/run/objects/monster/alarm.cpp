/*
 * Takes a monster from IDLE through ALARM to MOVE. CheckTrigger wakes an ordinary one when the
 * runner comes near enough, and a direct call of StartAlarm wakes it without that test. The task
 * in `alarm` then plays the startle, picks the moving animation and sets the speeds. Which
 * animation and which of a pair of speeds it takes depends on the side the runner is on at that
 * moment.
 */
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kForeverSec = 9999;

}  // namespace

void Monster::CheckTrigger(const Player& runner) {
  if (state.triggerType != TRIGGER_TYPE::NORMAL || state.actionStep != ACTION_STEP::IDLE) return;
  if (state.optionDx == 0 && state.optionDy == 0) return;
  // With an optionTriggerIndexX of -10, a monster at index 50 wakes once the runner reaches index
  // 40.
  if (runner.GetIndexX() - GetIndexX() >= state.optionTriggerIndexX) StartAlarm();
}

void Monster::StartAlarm() {
  // A pico call reaches every pico on the screen: one that is dying, or carried off in a bubble, would get up and walk.
  if (!state.isAlive || state.isBubbleChanged) return;
  state.actionStep = ACTION_STEP::ALARM;
  alarm.Restart(AlarmAndMoveProcess());
}

Task Monster::AlarmAndMoveProcess() {
  // A hidden monster appears at this point and goes straight to moving, without a startle.
  // Clearing isHitChecked lets it have its contact with the runner.
  if (!aniRoot->IsActiveSelf()) {
    aniRoot->SetActive(true);
    state.isHitChecked = false;
  } else if (!kind->skipsAlarm) {
    co_await Startle();
  }

  StartMoveAnimation();
  state.actionStep = ACTION_STEP::MOVE;
  if (state.triggerType == TRIGGER_TYPE::PICO) {
    // The side is looked up again after the startle, so a runner who has passed meanwhile gets
    // PCO_DX_B although the alarm used ALM_DX_F.
    SetMovingDxWithDir(FloatOption(options, IsAheadOfRunner() ? "PCO_DX_F" : "PCO_DX_B", 0));
  } else if (kind->Is(MonsterKind::Family::Ghost)) {
    co_await HoldAndDive();
  } else {
    if (kind->Is(MonsterKind::Family::RingCandy)) StartAnimation("run", true);
    SetMovingDxWithDir(state.optionDx);
  }
  if (state.isFlyObject && state.optionDy != 0) SetMoveDyWithoutG(state.optionDy);
}

Task Monster::Startle() {
  if (charAni) SetAlarmAnimation();
  SetMovingDxWithDir(FloatOption(options, IsAheadOfRunner() ? "ALM_DX_F" : "ALM_DX_B", 0));
  if (charAni) {
    co_await NextFrame();
    // Becoming a skill monster cuts the wait short, whatever the animation is doing.
    co_await Until([this] { return state.isSkillMonster || charAni->IsAniEndTime(true); });
  } else if (IsBubble()) {
    co_await StageSeconds(kAlarmSec);
  }
}

void Monster::SetAlarmAnimation() {
  if (!IsPcoMonster()) {
    StartAnimation("finding", false);
  } else if (state.isBossObject || state.isBattleObject) {
    StartAnimationMovingAnger();
  } else {
    StartAnimation("surprise", false);
    charAni->StartEffect(NORMAL_EFFECT_INDEX_WAKEUP, 0.5f);
  }
}

void Monster::StartMoveAnimation() {
  if (!charAni) return;
  if (state.isBossObject || (state.isBattleObject && IsPcoMonster())) {
    StartAnimationMovingAnger();
  } else if (!kind->Is(MonsterKind::Family::Ghost)) {
    IsAheadOfRunner() ? StartAnimationMoving() : StartAnimationMovingAnger();
  }
}

// Uses charAni unchecked, so the caller must have tested it, as StartMoveAnimation does.
void Monster::StartAnimationMoving() {
  if (!kind->Is(MonsterKind::Family::RingCandy)) StartAnimation("moving", true);
  charAni->StartEffect(NORMAL_EFFECT_INDEX_RUNAWAY, kForeverSec);
}

void Monster::StartAnimationMovingAnger() {
  StartAnimation("moving_anger", true);
  charAni->StartEffect(NORMAL_EFFECT_INDEX_ANGRY, kForeverSec);
}

bool Monster::IsAheadOfRunner() const { return GamePlay::Instance()->LocalRunner().GetX() < GetX(); }

}  // namespace tambrel
