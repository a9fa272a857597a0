// Balls and stakes made of candy, and the magnet's pull on a candy ball.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Turns stakes and balls into candy and flies a candy ball to the local runner. A changed ball
// sets off at once from CandyChange; one that drifts in a bubble waits for PullCandy to find a
// magnet or giant runner near enough. Both run the same coroutine through magnetPull, and
// restarting that replaces an earlier flight.
constexpr float kMagnetReach = 36;

}  // namespace

void Hurdle::SetUpCandyBall() {
  SetUpBall();
  scorePoint = CANDYBALLSCORE;
}

void Hurdle::ShowCandyBall() {
  isCandyChanged = true;
  if (!bubble.isChanged) LookNode(Look::Candy).SetActive(true);
}

void Hurdle::CandyChange() {
  if (hurdleType == TYPE::STAKE) {
    isCandyChanged = true;
    actionStep = kStepReady;
    hurdleType = TYPE::CANDYSTAKE;
    scorePoint = kCandyStakeScore;
    SetStakeAniName();
    // The kind and the animation name must be set before this call, so that the picture is built
    // for the candy form.
    SetGraphicObject();
  } else if (IsBallHurdle() && hurdleType != TYPE::CANDYBALL) {
    hurdleType = TYPE::CANDYBALL;
    scorePoint = CANDYBALLSCORE;
    SetGraphicObject();
    magnetPull.Restart(AquireWithMagnetProcess());
  }
}

bool Hurdle::PullCandy(const Player& runner) {
  if (actionStep != kStepAdrift || !isCandyChanged || !HasBubbleAppeared()) return false;
  if (!(runner.IsMagnet() || runner.IsGiant()) || GetX() >= runner.GetX() + kMagnetReach) return false;
  magnetPull.Restart(AquireWithMagnetProcess());
  // Leaving the adrift step keeps the next frame from restarting the flight from its beginning.
  actionStep = STEP_END;
  return true;
}

Task Hurdle::AquireWithMagnetProcess() {
  co_await NextFrame();
  const Ref<Player> runner = GamePlay::Instance()->LocalRunner();
  const Vec2 start = GetPosVec();
  GameTimeObject flight;
  flight.StartTime(
      std::max(0.2f + std::abs(runner->GetX() - start.x) * 0.01f + (25 - runner->GetNowSpeed()) * 0.005f, 0.1f), 1);

  for (; !flight.IsEndTime(); co_await NextFrame()) {
    // The start is fixed but the runner's centre is read anew each frame, so the ball ends on a
    // runner who keeps moving.
    SetX(LerpUnclamped(start.x, runner->GetCenterX(), flight.GetEaseInValue(1)));
    SetY(LerpUnclamped(start.y, runner->GetCenterY(), flight.GetEaseInValue(2)));
    const float distance = MathDatas::GetDistance(runner->GetX(), runner->GetY(), GetX(), GetY()) - 1;
    if (distance < SkillReach() * Item::Shared().bubbleChangeSize) {
      if (bubble.isChanged && runner->IsAbsoluteBubble()) break;
      if (!bubble.isChanged && (runner->IsItemBubble() || runner->IsAbsoluteBubble())) {
        BubbleChange(false);
        co_return;
      }
    }
    RenderPos();
  }

  const GameAbilityData& ability = runner->abilityData;
  // A bonus of 0.2 multiplies the score by 1.2, and a negative one counts as 0. It must be in
  // place before Collect adds the score.
  scorePoint *= 1 + std::max(ability.GetScoreBonusWhileMagnetPercent(), 0.0f);
  if (runner->IsRideMagnet()) scorePoint *= ability.GetScoreBonusWhileRideMagnetRate();
  Collect();
}

}  // namespace tambrel
