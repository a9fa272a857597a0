/*
 * Turns winged items into bubbles and pays for popping them. ShowBubble sets the flags and the
 * look, whether for an empty bubble from SetUpBubble or for a star that CheckBubbleSkills found
 * near the runner and passed to BubbleChange. StartAquire later marks a bubbled item as popped,
 * and Aquire then calls BubbleReward.
 */
#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"

namespace tambrel {
namespace {

constexpr float SCORE_BUBBLE = 200;
constexpr float SCORE_BUBBLE_GOLD = 500;
constexpr float kBubbleScale = 0.85f;
constexpr float kBubbleReach = 34.5f;
constexpr float kRunnerCenterY = 2.94f;

}  // namespace

// An empty one that drifts by itself.
void Item::SetUpBubble() {
  isWing = true;
  ShowBubble(false);
  SetScaleAndRender(kBubbleScale);
  state.isPositionRenderablePerFrame = true;
  appear.speed = item::LocalRunner().GetBaseSpeed() * kDriftSpeedRate;
  StartHovering(item::Now());
}

void Item::ShowBubble(bool gold) {
  state.isBubbleChanged = true;
  state.isGoldBubble = gold;
  if (gold) AttachEffect(EffectKind::GOLDBUBBLELOOP, {}, kHeldEffectSec);
  if (!bubbleSprite) return;
  bubbleSprite->SetSprite(gold ? "Bubble_Circle_Gold" : "Bubble_Circle");
  bubbleSprite->SetActive(true);
}

void Item::BubbleChange(bool goldBubble) {
  // A bubble can rise to gold but not fall back, and its drift and size are left as they are.
  if (state.isBubbleChanged) {
    if (goldBubble && !state.isGoldBubble) ShowBubble(true);
    return;
  }
  ShowBubble(goldBubble);
  SetAppearMode(APPEAR_MODE::WING, Random::Range(1, 3));
  SetHitRange(2);
  SetScaleAndRender(kBubbleScale);
  ShowEffect(EffectKind::BUBBLECHANGE);
  item::PlaySound("SFX_INGAME_SKILL_BUBBLE");
}

bool Item::IsInBubbleRange() const {
  const Player& runner = item::LocalRunner();
  const float distance = MathDatas::GetDistance(runner.GetX(), runner.GetY() + kRunnerCenterY, GetX(), GetY());
  // With bubbleChangeSize 0.5 the reach is 17.25, and the 1 taken off the distance stretches it to
  // 18.25.
  return distance - 1 < Shared().bubbleChangeSize * kBubbleReach;
}

void Item::CheckBubbleSkills(Player& runner) {
  const bool isAbsolute = runner.IsAbsoluteBubble();
  if (!(isAbsolute || runner.IsItemBubble()) || !IsInBubbleRange()) return;
  if (IsStar()) BubbleChange(false);
  const bool hasSettled = item::Now() >= appear.endTime;
  // CheckCollection may have started a magnet's flight in this same frame, hence the isAquiring
  // check against a second collection.
  if (isAbsolute && state.isBubbleChanged && hasSettled && !state.isAquiring) StartAquire(runner, false);
}

void Item::BubbleReward() const {
  float rate = item::Abilities().GetBubbleScorePercent();
  // The rates are added up before use: 0.1 and 0.2 turn 500 into 650.
  if (item::LocalRunner().IsRide()) rate += item::Abilities().GetBubbleScoreWhileRidePercent();
  const float base = state.isGoldBubble ? SCORE_BUBBLE_GOLD : SCORE_BUBBLE;
  const float score = base + base * rate;
  item::Run().AddScoreWithUI(score);
  ShowScore(score, 1, -1.5f);
  ++item::Counters().bubbleCount_inplay;
  if (state.isGoldBubble) ++item::Counters().goldBubbleCount;
  item::PlaySound("SFX_INGAME_SKILL_BUBBLE_PANG");
}

}  // namespace tambrel
