// The bar that shrinks through a calculate zone or the candy world.
#include "run/hud/ui_game_mini_map.h"

#include <cmath>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The bar keeps this width at rate 0, and the gauge length is added on top of it.
constexpr float kEmptyWidth = 43;
constexpr float kGaugeLength = 544;
// From each end of the road to its arrow, and how much further the gauge pushes it.
constexpr float kArrowGap = 50;
constexpr float kArrowPush = 40;

float Now() { return StageClock::Get().time; }

}  // namespace

void UIGameMiniMap::StartCalculate(int lastColumn) {
  isCalculating = true;
  // CountDownZone reads this column on every frame, so it has to be set before the process starts.
  endCalculateIndex = lastColumn;
  lblCalculating->SetText("CALCULATING");
  gauge.Restart(CalculateProcess(false));
}

void UIGameMiniMap::StartCandyWorld(float seconds) {
  isCandyWorld = true;
  // A stop left over from an earlier candy world would end the new countdown at its first check.
  isCandyStopped = false;
  candyWorldTime = seconds;
  candyWorldEndTime = Now() + seconds;
  lblCalculating->SetText("CANDY WORLD");
  gauge.Restart(CalculateProcess(true));
}

// The total grows together with the end, so the rate cannot rise above 1. With 4 of 10 seconds
// left, adding 5 gives 9 / 15 = 0.6.
void UIGameMiniMap::AddCandyWorldTime(float seconds) {
  if (!isCandyWorld) return;
  candyWorldTime += seconds;
  candyWorldEndTime += seconds;
}

void UIGameMiniMap::EndCandyWorld() {
  // This only raises a flag. The countdown sees it on its next check, and the process still plays
  // the closing step.
  if (isCandyWorld) isCandyStopped = true;
}

Task UIGameMiniMap::CalculateProcess(bool forCandyWorld) {
  co_await OpenGauge();
  co_await (forCandyWorld ? CountDownCandyWorld() : CountDownZone());
  co_await CloseGauge();
  // Until both flags drop, RefreshPos leaves the road's widths alone, so the opening animation
  // here is not overwritten by the runner's progress.
  isCalculating = isCandyWorld = false;
}

Task UIGameMiniMap::OpenGauge() {
  objCalculate->SetActive(true);
  PlaceGauge(Pivot::Center, kFullWidth / 2);
  effRightRectangle->StartEffect(kFlashSec);
  textAlphaTime = Now();
  GameTimeObject step;
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) {
    const float progress = step.GetEaseOutValue(1);
    ShowGauge(progress);
    MakeRoomForGauge(progress);
    sprCalGoal->SetAlpha(progress);
    lblStageNum->SetAlpha(1 - progress);
    // The road behind shrinks to its cap while the road ahead shrinks towards the goal, clearing
    // the space for the gauge.
    SetRoadPast(1 - progress);
    SetRoadRemain(progress);
  }
  // The loop can end before a frame shows exactly 1, so the final state is set by hand.
  MakeRoomForGauge(1);
  sprCalGoal->SetAlpha(1);
  objNormal->SetActive(false);
  // From here the right edge stays fixed and the countdown shortens the bar from the left.
  PlaceGauge(Pivot::Right, kFullWidth);
  SetGaugeWidth(kFullWidth);
}

Task UIGameMiniMap::CountDownZone() {
  const auto columnsLeft = [this] {
    return static_cast<float>(endCalculateIndex - GamePlay::Instance()->LocalRunner().GetIndexX());
  };
  // The total is taken once and the rest is measured anew each frame: 10 of 40 columns left gives
  // 0.25. When the runner is already at the end the loop does not start, so there is no division
  // by zero.
  for (const float total = columnsLeft(); columnsLeft() > 0; co_await NextFrame()) ShowGauge(columnsLeft() / total);
}

Task UIGameMiniMap::CountDownCandyWorld() {
  for (; !isCandyStopped && Now() < candyWorldEndTime; co_await NextFrame()) {
    ShowGauge((candyWorldEndTime - Now()) / candyWorldTime);
  }
}

Task UIGameMiniMap::CloseGauge() {
  SetGaugeWidth(kEmptyWidth);
  StartNormal();
  effFaceRectangle->GetNode().SetLocalX(sprIcons[0]->GetNode().LocalPosition().x);
  effFaceRectangle->StartEffect(kFlashSec);
  GameTimeObject step;
  for (step.StartTime(kStepSec, -1, 1); !step.IsEndTime(); co_await NextFrame()) {
    MakeRoomForGauge(step.GetEaseOutValue(1));
  }
  MakeRoomForGauge(0);
  objCalculate->SetActive(false);
}

void UIGameMiniMap::PlaceGauge(Pivot pivot, float x) {
  for (const auto& bar : {sprCalGauge, sprCalGaugeBack}) {
    bar->pivot = pivot;
    bar->GetNode().SetLocalX(x);
  }
}

void UIGameMiniMap::SetGaugeWidth(float width) {
  for (const auto& bar : {sprCalGauge, sprCalGaugeBack}) bar->SetWidth(std::trunc(width));
}

// Its caption blinks once a second.
void UIGameMiniMap::ShowGauge(float rate) {
  // At rate 0.25 the width is 0.25 * 544 + 43 = 179.
  SetGaugeWidth(rate * kGaugeLength + kEmptyWidth);
  lblCalculating->SetAlpha(MathDatas::Abs(MathDatas::Sin((Now() - textAlphaTime) * 180)));
}

// The icons fold away and the arrows step aside.
void UIGameMiniMap::MakeRoomForGauge(float progress) {
  for (const auto& icon : sprIcons) icon->GetNode().SetLocalScale(1 - progress, 1);
  // The gap runs from 50 with the gauge closed to 90 with it fully open.
  const float gap = kArrowGap + kArrowPush * progress;
  sprArrow_Left->GetNode().SetLocalPosition(-gap, 0);
  sprArrow_Right->GetNode().SetLocalPosition(kFullWidth + gap, 0);
}

}  // namespace tambrel
