// A banner names the stage, and the road grows to its goal.
#include "run/hud/ui_game_mini_map.h"

#include <cmath>
#include <string>

#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kBannerHoldSec = 0.75f;
constexpr float kRoadGrowthSec = 1;
constexpr float kLabelX = 285;
// Where the label stays, under the road.
constexpr float kLabelRestY = -16;
constexpr float kLabelRestScale = 0.7f;

// Never narrower than 40 for an openness from 0 up: 0 gives 40, 0.5 gives 314 and 1 gives 588.
float BannerWidth(float openness) { return std::trunc(openness * 548) + 40; }

}  // namespace

void UIGameMiniMap::RefreshStageNumText() {
  const GameData& player = GameData::Get();
  int stageNum = 0;
  if (player.IsTestPlay()) {
    stageNum = 1;
  } else if (GamePlay::IsChainedRun()) {
    stageNum = GamePlay::Instance()->GetChampionShipStageNum();
  }
  // A beginner's run opens with the tutorial's stage, which is not counted.
  if (!player.IsCompletedTutorial("TUTO_START")) --stageNum;
  // Numbers below 1 leave the label empty. Stage 3 of a chained run reads "STAGE 2" while the
  // tutorial is not completed, and a run that is neither chained nor test play shows nothing.
  lblStageNum->SetText(stageNum >= 1 ? "STAGE " + std::to_string(stageNum) : "");
}

void UIGameMiniMap::ShowGoal(bool isShown) {
  sprGoal->SetActive(isShown);
  sprGoalBlank->SetActive(!isShown);
}

Task UIGameMiniMap::NormalProcess() {
  objNormal->SetActive(true);
  ShowGoal(false);
  RefreshStageNumText();
  // With no growth, SetRoadRemain draws just the cap, so the road ahead stays folded while the
  // banner plays.
  roadGrowth = 0;
  co_await ShowStageBanner();

  Node& label = lblStageNum->GetNode();
  // The banner faded the label out as it rolled up, so it has to be made visible again for its
  // place under the road.
  lblStageNum->SetAlpha(1);
  label.SetLocalPosition(kLabelX, kLabelRestY);
  GameTimeObject step;
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) {
    // The angle runs to 135 degrees, so the height passes its peak of 1 at 90 and falls back to
    // about 0.707, close to the resting scale set after the loop.
    label.SetLocalScale(kLabelRestScale, MathDatas::Sin(135 * step.GetEaseOutValue(1)));
  }
  label.SetLocalScale(kLabelRestScale, kLabelRestScale);

  // The loop only changes the factor; the road itself is redrawn when RefreshPos is next called
  // for slot 0.
  for (step.StartTime(kRoadGrowthSec, 1); !step.IsEndTime(); co_await NextFrame()) roadGrowth = step.GetEaseOutValue(1);
  roadGrowth = 1;
  effRightRectangle->StartEffect(kFlashSec);
  ShowGoal(true);
}

// It unrolls from the left, and rolls up to the right.
Task UIGameMiniMap::ShowStageBanner() {
  Image& banner = *sprStartStageBg;
  Node& label = lblStageNum->GetNode();
  banner.SetActive(true);
  banner.SetAlpha(1);
  // Pivot and position change together: with the left edge held at 0, a growing width extends to
  // the right.
  banner.pivot = Pivot::Left;
  banner.GetNode().SetLocalPosition(0, 0);
  label.SetLocalScale(1, 1);
  const auto unroll = [&](float openness) {
    banner.SetWidth(BannerWidth(openness));
    lblStageNum->SetAlpha(openness);
    label.SetLocalPosition(kLabelX * openness, 0);
  };
  GameTimeObject step;
  for (step.StartTime(kStepSec, 1); !step.IsEndTime(); co_await NextFrame()) unroll(step.GetEaseOutValue(1));
  unroll(1);
  banner.SetWidth(kFullWidth);
  effRightRectangle->StartEffect(kFlashSec);
  co_await StageSeconds(kBannerHoldSec);

  // The banner now hangs from its right edge, so shrinking it pulls in the left side. The x below
  // must move with the pivot, or the banner would jump.
  banner.pivot = Pivot::Right;
  banner.GetNode().SetLocalX(kFullWidth);
  for (step.StartTime(kStepSec, -1, 1); !step.IsEndTime(); co_await NextFrame()) {
    const float openness = step.GetEaseOutValue(1);
    banner.SetWidth(BannerWidth(openness));
    banner.SetAlpha(openness);
    lblStageNum->SetAlpha(openness);
  }
  banner.SetActive(false);
}

}  // namespace tambrel
