/*
 * Plays the crow's behaviours as coroutines. SetUpCrow picks a script by type and leaves the crow
 * waiting; once StartAlarm is called, the task awaits that script, stops the loop sound and, but
 * for one type, hides the crow. The scripts are chains of small steps that set `actionStep` and
 * the speeds and then wait, while Refresh does the actual moving from those values.
 */
#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/objects/npc.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr int kSwoopingCrow = 4;
constexpr int kStageClearCrow = 5;

AudioManager& Audio() { return *GamePlay::Instance()->audioManager; }

}  // namespace

struct Npc::CrowScript {
  // Without one it waits unseen.
  std::string_view waitingAnimation;
  // The runner sets it off so many columns from the crow.
  int triggerIndexX;
  Task (Npc::*play)();
};

const Npc::CrowScript* Npc::FindCrowScript() const {
  // A row's place is its type, counted from 1: the fourth is Swoop and the fifth LoseDiamond,
  // which the two constants above rely on.
  static constexpr CrowScript kScripts[] = {
      {"sleep", -15, &Npc::Flee}, {"sleep", -20, &Npc::Tease},     {"run_slow", -30, &Npc::Dawdle},
      {"", 10, &Npc::Swoop},      {"run", -30, &Npc::LoseDiamond}, {"sleep", -13, &Npc::Escort},
  };
  // Types outside the table, such as 0 or 7, give null, and the alarm then goes straight to its
  // end.
  return crowType >= 1 && crowType <= std::ssize(kScripts) ? &kScripts[crowType - 1] : nullptr;
}

void Npc::SetUpCrow(int type) {
  actionStep = ACTION_STEP::NONE;
  // An argument other than 0 wins over the "TYPE" option, and chance decides only if both are 0.
  crowType = type != 0 ? type : IntOption(options, "TYPE", 0);
  if (crowType == 0) crowType = Random::Range(1, 4);
  SetBoneObject();
  // at() throws when the entry is absent, so a crow needs at least one effect object.
  effectObjs.at(EFFECT_INDEX_CROW_DIAMOND_LOOP)->SetActive(true);
  diamondTrailEffect = {};

  const CrowScript* script = FindCrowScript();
  // Refresh adds this to the crow's own column: a crow at column 100 with -15 starts once the
  // runner reaches column 85.
  crowTriggerIndexX = script ? script->triggerIndexX : 0;
  // The swooping crow stays unseen until its script turns the body on.
  resourcePivotBody->SetActive(crowType != kSwoopingCrow);
  if (crowType == kSwoopingCrow) {
    SetX(optionX - 16);
    SetY(owner->GetY() + 15);
    RenderPos();
  } else if (script) {
    StartAnimation(script->waitingAnimation, true);
  }
}

// Without an animation the bone is empty, and CarryBox then leaves the diamond alone.
void Npc::SetBoneObject() { crow_Box = charAni ? charAni->GetBone("fx1") : Bone(); }

void Npc::CarryBox() {
  if (!crow_Box) return;
  Node& diamond = *effectObjs.at(EFFECT_INDEX_CROW_DIAMOND_LOOP);
  diamond.SetLocalPosition(crow_Box.WorldX(), crow_Box.WorldY() - 1.34f);
  diamond.SetLocalAngle(crow_Box.WorldRotation() - 30);
}

// Refresh calls this for as long as the step is NONE, so a script has to change the step before
// its first wait.
void Npc::StartAlarm() { alarm.Restart(AlarmAndMoveProcess()); }

Task Npc::AlarmAndMoveProcess() {
  if (const CrowScript* script = FindCrowScript()) co_await (this->*script->play)();
  Audio().StopLoopSound();
  // That one still has its diamond to move.
  if (crowType != kStageClearCrow) SetActive(false);
}

Task Npc::Wake() {
  Audio().PlaySound("SFX_CROW_WAKE");
  actionStep = ACTION_STEP::ALARM;
  StartAnimation("awake", false);
  // The null test lets the script go on when there is no animation to wait for.
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(true); });
}

// The speeds are fixed for the whole step, so a change in the runner's base speed meanwhile has no
// effect; Dawdle sets its speed anew each frame instead.
Task Npc::RunAt(float dx, float dy, float seconds, std::string_view aniName) {
  actionStep = ACTION_STEP::MOVE;
  speedX = dx;
  speedY = dy;
  StartAnimation(aniName, true);
  co_await StageSeconds(seconds);
}

Task Npc::FlyOff() { return RunAt(2 * owner->GetBaseSpeed(), 10, 2.13f, "run_fast"); }

Task Npc::FollowFor(float offsetY, float seconds) {
  actionStep = ACTION_STEP::IDLE;
  speedY = 0;
  StartAnimation("idle", true);
  // Taking the present distance as the offset lets following begin without a jump in x.
  optionX = GetX() - owner->GetX();
  optionY = offsetY;
  co_await StageSeconds(seconds);
}

Task Npc::Flee() {
  co_await Wake();
  co_await RunAt(1.5f * owner->GetBaseSpeed(), 10, 2.84f, "run_fast");
}

Task Npc::Tease() {
  co_await Wake();
  co_await RunAt(0.65f * owner->GetBaseSpeed(), 7.5f, 1.065f, "run");
  // If the runner is in the air at this moment, the crow holds its height until the landing.
  isOwnerJump = owner->IsAir();
  co_await FollowFor(7.5f, 5);
  co_await FlyOff();
}

Task Npc::Dawdle() {
  actionStep = ACTION_STEP::MOVE;
  // At 0.7 of the runner's base speed the crow is slowly caught up with, and the loop ends once it
  // is 10 or less ahead.
  while (GetX() - owner->GetX() > 10) {
    speedX = 0.7f * owner->GetBaseSpeed();
    co_await NextFrame();
  }
  co_await FollowFor(GetY() - owner->GetY(), 5);
  co_await FlyOff();
}

Task Npc::Swoop() {
  resourcePivotBody->SetActive(true);
  co_await RunAt(2 * owner->GetBaseSpeed(), -12, 1.065f, "run_fast");
  co_await RunAt(2.5f * owner->GetBaseSpeed(), 18, 2.13f, "run_fast");
}

// The runner leaps at it and knocks the diamond loose.
Task Npc::LoseDiamond() {
  co_await RunAt(0.3f * owner->GetBaseSpeed(), 0, 1.8f, "run");
  if (const auto companion = GameObjectManager::Instance()->GetRegionNpc()) companion->StopTargetMoving();
  owner->JumpFirstLeap(62, true);
  GameCameraManager::Instance()->SetCameraTechOffset(9, 0, 1);
  co_await StageSeconds(0.3f);

  Audio().StopLoopSound();
  Audio().PlaySound("SFX_EFFECT_STAGE_CLEAR_CRAW");
  Audio().PlaySound("SFX_EFFECT_STAGE_CLEAR_JEWEL");
  StartAnimation("damage", false);
  // The diamond runs in a task slot of its own, so the crow can fly off while it is still falling.
  diamondMoving.Restart(DiamondMovingProcess());
  co_await StageSeconds(0.55f);
  co_await RunAt(2 * owner->GetBaseSpeed(), 10, 1.42f, "run_fast");
}

Task Npc::Escort() {
  co_await RunAt(50, 8, 0.9f, "run");
  isOwnerJump = owner->IsAir();
  co_await FollowFor(8, 5.1f);
  co_await RunAt(2 * owner->GetBaseSpeed(), 15, 2, "run_fast");
}

}  // namespace tambrel
