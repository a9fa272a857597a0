// A ball that the bubble skill has caught: it swoops into place, bobs along, and pops for points.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Turns a ball into a bubble and runs it from then on. RefreshBubbleCheck is the entry for a
// frame: it first offers the ball to the candy pull, then to the runner's bubble skill, then to
// the pet, and moves the bubble if none of them took it. BubbleChange starts the bubble and
// records its start, end and heights, and MoveBubble works from those against the stage clock,
// first a swoop and then a hover.
constexpr float APPEARING_SEC = 0.8f;
constexpr float kReach = 34.5f;
constexpr float kRunnerMiddleY = 2.94f;
constexpr float kHoverHeight = 4.8f;
constexpr float kHoverDegreesPerSec = 330;
constexpr float kSwoopDepth = 6;

// What is left of a ball as it is caught: a puff, and what lingers in the bubble.
struct Remains {
  Hurdle::TYPE type;
  EffectKind puff;
  EffectKind lingering;
};
constexpr Remains kRemains[] = {
    {Hurdle::TYPE::FIREBALL, EffectKind::FIREBALLDEAD, EffectKind::FIREBALLDEADa},
    {Hurdle::TYPE::ICEBALL, EffectKind::ICEBALLDEAD, EffectKind::ICEBALLDEADa},
    {Hurdle::TYPE::SQUIDBALL, EffectKind::SQUIDBALLDEAD, EffectKind::SQUIDBALLDEADa},
};

}  // namespace

void Hurdle::RefreshBubbleCheck(Player& runner) {
  if (PullCandy(runner)) return;
  // False from ApplyBubbleSkill means that the ball has just been collected, so nothing below may
  // touch it again.
  if ((runner.IsAbsoluteBubble() || runner.IsItemBubble()) && !ApplyBubbleSkill(runner)) return;
  if (!bubble.isChanged) return;

  if (const Ref<Pet> pet = runner.GetPet(); pet && HasBubbleAppeared()) {
    pet->RefreshHitBox();
    hitbox.RefreshData(GetX(), GetY(), 0);
    if (hitbox.IsHit(pet->hitbox, runner.IsDying())) {
      Collect();
      return;
    }
  }
  MoveBubble();
}

bool Hurdle::ApplyBubbleSkill(Player& runner) {
  const float distance = MathDatas::GetDistance(runner.GetX(), runner.GetY() + kRunnerMiddleY, GetX(), GetY()) - 1;
  if (distance < Item::Shared().bubbleChangeSize * kReach) {
    if (!bubble.isChanged) {
      // A ball changed here has its end time 0.8 seconds ahead, so the absolute bubble's branch
      // below cannot collect it until the swoop is over.
      BubbleChange(false);
    } else if (runner.IsAbsoluteBubble() && HasBubbleAppeared()) {
      Collect();
      return false;
    }
  }
  DrawForBubble(runner);
  return true;
}

// A ball gets one draw, spent when it comes within reach while either chance is above 0. Both
// chances are held against the same number: with 30 plain and 10 gold, a draw of 20 gives a plain
// bubble, and a draw of 8 makes a plain one and gilds it at once.
void Hurdle::DrawForBubble(const Player& runner) {
  const float plainChance = runner.abilityData.GetBubbleChangePercent();
  const float goldChance = runner.abilityData.GetGoldBubbleChance();
  if (bubble.hasHadDraw || (plainChance <= 0 && goldChance <= 0)) return;
  if (std::abs(runner.GetX() - GetX()) >= SkillReach() * Item::Shared().bubbleChangeSize) return;
  const float draw = DrawPercent();
  if (draw <= plainChance) BubbleChange(false);
  if (draw <= goldChance) BubbleChange(true);
  bubble.hasHadDraw = true;
}

void Hurdle::BubbleChange(bool gold) {
  if (!bubbleSprite) return;
  magnetPull.Stop();
  // Gold is never taken back here: a later plain change keeps the gold picture, and the loop
  // effect is attached once.
  if (gold && !bubble.isGold) {
    bubble.isGold = true;
    AttachEffect(EffectKind::GOLDBUBBLELOOP);
  }
  bubbleSprite->SetSprite(bubble.isGold ? "Bubble_Circle_Gold" : "Bubble_Circle");
  if (!bubble.isChanged) BecomeBubble();
}

void Hurdle::BecomeBubble() {
  // A ball from behind would otherwise come out of its bubble at the end of its warning, and vanish in mid-air.
  reverseFlight.Stop();
  HideLooks();
  hitbox.SetBoxRange(-2, 2, 2, -2);
  bubbleSprite->SetActive(true);
  GetNode().SetLocalScale(Vec3(0.85f));

  bubble.isChanged = true;
  bubble.speed = GamePlay::Instance()->LocalRunner().GetBaseSpeed() * 0.57f;
  bubble.startTime = StageClock::Get().time;
  bubble.endTime = bubble.startTime + APPEARING_SEC;
  bubble.startY = GetY();
  bubble.endY = GameCameraManager::Instance()->GetY() + (Random::Range(0, 2) == 0 ? 5.0f : -5.0f);

  if (const auto* remains = std::ranges::find(kRemains, hurdleType, &Remains::type); remains != std::end(kRemains)) {
    StartEffectAt(remains->puff);
    AttachEffect(remains->lingering);
  }
  // PullCandy looks for this step before it draws a candy ball out of its bubble.
  actionStep = kStepAdrift;
  PlaySound("SFX_INGAME_SKILL_BUBBLE");
}

bool Hurdle::HasBubbleAppeared() const { return bubble.endTime <= StageClock::Get().time; }

void Hurdle::MoveBubble() {
  if (!HasBubbleAppeared()) {
    const float rate = (StageClock::Get().time - bubble.startTime) / APPEARING_SEC;
    // The speed falls from 5.6 times bubble.speed at the start of the swoop to 0.7 times at its
    // end; the hover then sets it to 1.
    SetMoveDx((bubble.speed + bubble.speed * 7 * (1 - rate)) * 0.7f);
    SetY(Lerp(bubble.startY, bubble.endY, rate) - MathDatas::Sin(rate * 180) * kSwoopDepth);
    return;
  }
  if (!bubble.isHovering) {
    bubble.isHovering = true;
    // The height that the last swoop frame reached, not endY, becomes the middle of the hover, so
    // the bubble does not jump.
    bubble.baseY = GetY();
    SetMoveDx(bubble.speed);
  }
  RefreshBubbleHoverMoving();
}

void Hurdle::RefreshBubbleHoverMoving() {
  // One bob takes 360 / 330, about 1.1 seconds, and reaches 4.8 to either side of baseY.
  SetY(bubble.baseY + MathDatas::Sin((StageClock::Get().time - bubble.endTime) * kHoverDegreesPerSec) * kHoverHeight);
}

}  // namespace tambrel
