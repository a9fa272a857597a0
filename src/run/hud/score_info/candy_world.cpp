// In the candy world the panel slides away and comes back with that world's score, speed and distance.
#include "run/hud/ui_game_score_info.h"

#include <utility>

#include "core/resources/game_tables.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/hud/ui_continuity_label.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

// The two places share x and z, so the slide is purely vertical, 147.6 units between 312.4 and
// 460.
constexpr Vec3 kRestPos{-211, 312.4f, 0};
constexpr Vec3 kOutOfViewPos{-211, 460, 0};
constexpr float kMoveSec = 0.25f;

}  // namespace

// The flag goes up at once, so SetGrade hides the next target from here on, while the swap of
// widgets waits until the panel is out of view.
void UIGameScoreInfo::StartCandyWorld() {
  const GamePlay& run = *GamePlay::Instance();
  isCandyWorld = true;
  candyWorldStartIndex = run.LocalRunner().GetIndexX();
  const double score = run.scoreData.GetCandyWorldBaseScore_ThisStage();
  lblCandyWorldTotalScore->SetToScore(score);
  // With target and current value equal, the first roll starts from this base score and not from a
  // value left by an earlier visit.
  lblCandyWorldTotalScore->SetNowScore(score);
  lblCandyWorldTotalScore->RefreshToSocre(score);
  MoveOut({this, &UIGameScoreInfo::AppearWithCandyWorldScore});
}

void UIGameScoreInfo::AppearWithCandyWorldScore() {
  objMainScore->SetActive(false);
  objNextRank->SetActive(false);
  objCandyWorldScore->SetActive(true);
  MoveIn();
}

void UIGameScoreInfo::SetCandyWorldScore(double score) { lblCandyWorldTotalScore->SetToScore(score); }

void UIGameScoreInfo::RefreshCandyWorld() {
  const Player& runner = GamePlay::Instance()->LocalRunner();
  lblCandyWorldTotalScore->RefreshToScoreProcess();

  // A rate of 1.5 gives 150. Label and slider both take the rounded percent, so they agree.
  const int speedPercent = MathDatas::RoundToInt(runner.GetCandyBikeSpeedRate() * 100);
  lblCandyWorldSpeed->SetText(ToText(speedPercent));
  sldCandyWorldSpeed->SetValue(CandyworldData::GetCandyWorldSpeedGauge(speedPercent));

  // Distance counts from the index that StartCandyWorld stored.
  candyWorldDistanceMeter = CandyworldData::GetCandyWorldDistanceMeter(runner.GetIndexX() - candyWorldStartIndex);
  lblCandyWorldDistance->SetText(ToText(candyWorldDistanceMeter));
  sldCandyWorldDistance->SetValue(CandyworldData::GetCandyWorldDistanceGauge(candyWorldDistanceMeter));
  const int grade = CandyworldData::GetCandyWorldDistanceGrade(candyWorldDistanceMeter);
  // At most one marker is lit; a grade outside the list turns them all off.
  for (int index = 0; index < std::ssize(objCandyWorldDistanceGrades); ++index) {
    objCandyWorldDistanceGrades[index]->SetActive(index == grade);
  }
}

void UIGameScoreInfo::EndCandyWorld() { MoveOut({this, &UIGameScoreInfo::AppearWithMainScore}); }

// The next target returns with the next change of the score.
void UIGameScoreInfo::AppearWithMainScore() {
  // Cleared only once the panel is away, so SetGrade keeps the next target hidden during the slide
  // out.
  isCandyWorld = false;
  objMainScore->SetActive(true);
  objCandyWorldScore->SetActive(false);
  MoveIn();
}

// Takes the total as the new target and steps the roll at once, even while an earned bonus keeps
// Refresh from stepping it.
void UIGameScoreInfo::AddCandyWorldBonusScore() {
  SetScore(GamePlay::Instance()->scoreData.GetTotalScore());
  lblTotalScore->RefreshToScoreProcess();
}

void UIGameScoreInfo::MoveOut(Callback<> onComplete) {
  uiMovingPanel->Move(kRestPos, kOutOfViewPos, kMoveSec, MathDatas::EASING::INBACK, 1, std::move(onComplete));
}

void UIGameScoreInfo::MoveIn() {
  uiMovingPanel->Move(kOutOfViewPos, kRestPos, kMoveSec, MathDatas::EASING::OUTBACK, 1);
}

}  // namespace tambrel
