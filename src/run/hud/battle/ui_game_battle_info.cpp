/*
 * Runs the local runner's panel in a race. Init settles the mode and leaves the panel hidden; Open
 * or StartTimer then raises `step`, which decides what Refresh does on its later calls. A speed
 * run adds the stage clock's frame time to its own clock, while a survivor race reads the distance
 * from GamePlay. Rank and hearts are pushed in from outside and do not depend on `step`.
 */
#include "run/hud/battle/ui_game_battle_info.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/util.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/battle/race_clock_text.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

// A place below the third reads as the fourth.
constexpr const char* kRankTexts[] = {"1st", "2nd", "3rd", "4th"};

// The heart is only tinted and stays in its place. The effect is initialised again before each
// start.
void LoseHeart(Image& heart, UIEffect& effect) {
  heart.color = Util::HexToColor(UIGameBattleInfo::HEART_COLOR);
  effect.Init();
  effect.StartEffect(true);
}

}  // namespace

DEFINE_COMPONENT(UIGameBattleInfo) {
  FIELDS(objTime, objSpeedRun, objSurvivor, lblRank, lblLeftTimeSec, lblLeftTimeMilliSec, lblMeter, lblPlayerMeter,
         sprHeart1, sprHeart2, animator, tweenRot, effHeart1, effHeart2);
}

void UIGameBattleInfo::Init() {
  distanceRate = 0;
  leftSec = 0;
  myRank = -1;
  step = 0;
  using enum BattleData::BattlePlayType;
  // The mode is read once here, and what is neither a speed run nor a survivor race counts as a
  // hunt.
  playType = GamePlay::IsSpeedRunMode() ? Speedrun : GamePlay::IsSurvivorMode() ? Survival : Hunting;
  if (animator) animator->SetEnabled(false);
  tweenRot->SetEnabled(false);
  lblRank->SetText(kRankTexts[3]);
  if (playType == Survival) {
    lblMeter->SetText("m");
    lblPlayerMeter->SetText("0");
  } else {
    lblLeftTimeSec->SetText("");
    lblLeftTimeMilliSec->SetText("");
  }
  SetActive(false);
}

void UIGameBattleInfo::Open() {
  SetActive(true);
  StartTimer();
}

void UIGameBattleInfo::StartTimer() {
  // Refresh looks for exactly 1, so this must be called from 0. A second call without StopTimer
  // gives 2, and the distance and the time limit are no longer checked.
  ++step;
  const bool isHunting = playType == BattleData::BattlePlayType::Hunting;
  objTime->SetActive(!isHunting);
  if (!isHunting) tweenRot->SetEnabled(true);
}

void UIGameBattleInfo::Show() {
  SetActive(true);
  if (!animator) return;
  animator->SetEnabled(true);
  if (GamePlay::IsSurvivorMode()) animator->SetTrigger("Survival");
  if (GamePlay::IsSpeedRunMode()) animator->SetTrigger("SpeedRun");
}

void UIGameBattleInfo::Hide() {
  if (const auto common = CommonHud()) common->HideUIGamePlayCommon();
  SetActive(false);
}

void UIGameBattleInfo::RefreshRank(int rank) {
  if (rank == myRank) return;
  // Ranks count from 0: 0 reads "1st", 2 reads "3rd", and 3 or a negative rank reads "4th".
  lblRank->SetText(kRankTexts[rank >= 0 && rank < 3 ? rank : 3]);
  myRank = rank;
}

void UIGameBattleInfo::RefreshHeart(int count) {
  if (count == 1) LoseHeart(*sprHeart1, *effHeart1);
  if (count == 2) LoseHeart(*sprHeart2, *effHeart2);
}

void UIGameBattleInfo::Refresh() {
  using enum BattleData::BattlePlayType;
  if (step > 0 && playType == Speedrun) {
    // The clock also runs in step 2, so it goes on during the final countdown.
    leftSec += StageClock::Get().deltaTime;
    lblLeftTimeSec->SetText(RaceClockText::WholeSeconds(leftSec));
    lblLeftTimeMilliSec->SetText(RaceClockText::Hundredths(leftSec));
  }
  if (playType == Survival && step == 1) {
    distanceRate = GamePlay::Instance()->GetStageDistanceRate(0);
    // The share is shown in thousandths: a rate of 0.25 reads 250.
    lblPlayerMeter->SetText(Format("{0:#0}", distanceRate * 1000));
    if (distanceRate >= 1) step = 2;
  }
  if (playType == Speedrun && step == 1 && leftSec > kSpeedRunLimitSec) {
    // Leaving step 1 makes this a single request, even if the battle HUD is not there to take it.
    step = 2;
    if (const auto battle = BattleHud(); battle && battle->uiGameFinish) {
      battle->uiGameFinish->ShowGameFinishCountDown(kFinishCountDownSec, true);
    }
  }
}

// Rounds by way of whole hundredths: 12.346 becomes 1234.6, then 1235, and returns as 12.35.
float UIGameBattleInfo::GetLeftSec() const { return static_cast<float>(std::nearbyint(leftSec * 100.0) / 100.0); }

void UIGameBattleInfo::OnDestroy() {
  objTime = objSpeedRun = objSurvivor = nullptr;
  lblRank = lblLeftTimeSec = lblLeftTimeMilliSec = lblMeter = lblPlayerMeter = nullptr;
  sprHeart1 = sprHeart2 = nullptr;
  animator = nullptr;
  tweenRot = nullptr;
  effHeart1 = effHeart2 = nullptr;
}

}  // namespace tambrel
