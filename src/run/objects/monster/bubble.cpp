/*
 * Wraps a monster in a bubble and looks after both things that come of it. BubbleChange sends the
 * monster itself floating off and puts a new box monster in its place, which learns how to move
 * from BoxOptions and acts on that in SetUpCreatedBubble. The wrapped one is moved by FlyBubble,
 * first along a rise timed from `flight.startTime` and then in a hover. Only after the rise can a
 * pet or an absolute bubble pop it.
 */
#include <algorithm>
#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float APPEARING_SEC = 0.8f;
// How far a bubble skill reaches at its full size.
constexpr float kSkillRange = 34.5f;

}  // namespace

void Monster::BubbleChange(bool golden) {
  if (state.isSkillMonster || kind->Is(MonsterKind::Family::RingCandy)) return;
  // One already wrapped, or a box, can still turn gold, but it must not leave a second box behind.
  if (IsBubble() || state.isBubbleChanged) {
    if (golden && !state.isGoldBubble) MakeBubbleGold();
    return;
  }
  // Read first, while speed, action step and animation time are still the monster's own. The steps
  // below stop the alarm and start another animation.
  const OptionDictionary boxOptions = BoxOptions();
  state.isBubbleChanged = true;
  AllApproachChangeOk();
  // Left running, the alarm would go on to set its own speed and animation during the flight.
  alarm.Stop();
  // From here on the bubble carries it, also out of a fall.
  SetLand();
  GetNode().SetLocalScale(Vec3(0.85f));
  hitbox.SetBoxRange(-2, 2, 4, -0.5f);
  StartAnimation("die", false);

  bubbleSprite->SetActive(true);
  bubbleSprite->SetSprite("Bubble_Circle");
  if (golden) MakeBubbleGold();
  GameObjectManager::Instance()->SetNewMonster(golden ? "BMONS_2" : "BMONS_1", GetX(), GetY(), boxOptions);

  GamePlay& run = *GamePlay::Instance();
  state.flight = {.speed = run.LocalRunner().GetBaseSpeed() * 0.57f,
                  .startTime = StageClock::Get().time,
                  .startY = GetY(),
                  .endY = GameCameraManager::Instance()->GetY() + (Random::Range(0, 2) == 0 ? 5 : -5)};
  GameGlobalEffectManager::Instance()->StartEffect(EffectKind::BUBBLECHANGE, GetX(), GetY() + 2.63f, 1);
  run.audioManager->PlaySound("SFX_INGAME_SKILL_BUBBLE");
}

void Monster::MakeBubbleGold() {
  state.isGoldBubble = true;
  if (IsBubble()) {
    bubbleSprite_square->SetSprite("Bubble_Box_Gold");
  } else {
    bubbleSprite->SetSprite("Bubble_Circle_Gold");
  }
  AttachEffect(EffectKind::GOLDBUBBLELOOP);
}

// The box is to move as the monster would have, so that a chain of bounces still fits.
OptionDictionary Monster::BoxOptions() const {
  OptionDictionary box{{"LT", "OK"}, {"RT", "OK"}, {"FL", state.isFlyObject ? "Y" : "N"}, {"CB", "Y"}};
  const auto setNumber = [&](const char* key, float value) { box[key] = Format("{0}", value); };
  const auto copy = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      if (const std::string* value = GetOptionValue(key)) box[key] = *value;
    }
  };

  const bool isWaking = state.actionStep == ACTION_STEP::ALARM;
  if (isWaking && state.triggerType == TRIGGER_TYPE::PICO) {
    copy({"ALM_DX_F", "ALM_DX_B", "PCO_DX_F", "PCO_DX_B"});
  } else if (isWaking) {
    // The box waits out what is left of the waking: 0.1 s into the animation, that is 0.367 - 0.1
    // = 0.267 s.
    setNumber("BUBBLEWAIT", kAlarmSec - (charAni ? charAni->GetAniTime() : 0));
    setNumber("DX", state.optionDx);
    setNumber("DY", state.optionDy);
  } else if (GetMoveDx() != 0 || GetMoveDyWithOutG() != 0) {
    // Already on its way, so the box takes the present speeds and not those in the options.
    setNumber("DX", GetMoveDx());
    setNumber("DY", GetMoveDyWithOutG());
  } else if (state.triggerType != TRIGGER_TYPE::NONE) {
    // Not woken yet, so the box inherits the trigger itself. TBUBBLE keeps SetUpCreatedBubble from
    // setting it off at once.
    copy({"ALM_DX_F", "ALM_DX_B", "PCO_DX_F", "PCO_DX_B", "TTP", "DX", "DY", "TIX"});
    box["TBUBBLE"] = "Y";
  }
  return box;
}

void Monster::SetUpCreatedBubble() {
  state.isCreatedBubble = true;
  if (options.contains("BUBBLEWAIT")) {
    StartTask(BubbleAlarmProcess(FloatOption(options, "BUBBLEWAIT", 0)));
  } else if (!options.contains("TBUBBLE")) {
    SetMovingDxWithDir(state.optionDx);
    SetMoveDyWithoutG(state.optionDy);
  }
}

Task Monster::BubbleAlarmProcess(float seconds) {
  co_await StageSeconds(seconds);
  SetMoveDx(state.optionDx);
  SetMoveDyWithoutG(state.optionDy);
}

void Monster::CheckBubbleSkill(const Player& runner) {
  if (!runner.IsItemBubble() && !runner.IsAbsoluteBubble()) return;
  const float distance = MathDatas::GetDistance(runner.GetX(), runner.GetY() + 2.94f, GetX(), GetY());
  // At a bubbleChangeSize of 0.5 the reach is 17.25, and the 1 taken off the distance lets in
  // monsters less than 18.25 away.
  if (distance - 1 >= Item::Shared().bubbleChangeSize * kSkillRange) return;
  if (state.isBubbleChanged) {
    // Without the wait for the rise, an absolute bubble could pop the monster as soon as it had
    // wrapped it.
    if (runner.IsAbsoluteBubble() && HasRisen()) PopBubble();
  } else if (!state.isCreatedBubble && !kind->Is(MonsterKind::Family::Ghost)) {
    BubbleChange(false);
  }
}

void Monster::CheckPetTouch(const Player& runner) {
  const Ref<Pet> pet = runner.GetPet();
  if (!pet || !HasRisen()) return;
  pet->RefreshHitBox();
  RefreshHitBox();
  if (hitbox.IsHit(pet->hitbox, runner.IsDying())) PopBubble();
}

// Tells something only about a wrapped monster. Before BubbleChange sets it, startTime is 0, and
// this is true from a stage time of 0.8 on.
bool Monster::HasRisen() const { return StageClock::Get().time >= state.flight.startTime + APPEARING_SEC; }

void Monster::PopBubble() {
  DieWithWingStar(true);
  SetDamageEffect(SIDE::TOP);
}

// It shoots ahead in a dip, and then drifts slower than the runner.
void Monster::FlyBubble() {
  BubbleFlight& flight = state.flight;
  if (flight.isHovering) {
    RefreshBubbleHoverMoving();
  } else if (HasRisen()) {
    SetMoveDx(flight.speed);
    // Taken once, on the first frame after the rise, as the middle line of the hover.
    flight.baseY = GetY();
    flight.isHovering = true;
  } else {
    const float rate = std::clamp((StageClock::Get().time - flight.startTime) / APPEARING_SEC, 0.0f, 1.0f);
    // At a flight speed of 10 it starts at 0.7 * 80 = 56 and slows evenly to 7; the hover then
    // goes on at 10.
    SetMoveDx(0.7f * (flight.speed + 7 * flight.speed * (1 - rate)));
    // The dip is 0 at both ends and 6 in the middle, so from 0 to 10 it passes through 5 - 6 = -1
    // halfway.
    SetY(std::lerp(flight.startY, flight.endY, rate) - 6 * MathDatas::Sin(rate * 180));
  }
}

void Monster::RefreshBubbleHoverMoving() {
  // Counted from the end of the rise, so that the sine begins near 0 and the height does not jump.
  // At 330 degrees a second one swing takes about 1.09 s and reaches 4.8 to either side.
  const float hoveredSec = StageClock::Get().time - (state.flight.startTime + APPEARING_SEC);
  SetY(state.flight.baseY + 4.8f * MathDatas::Sin(hoveredSec * 330));
}

}  // namespace tambrel
