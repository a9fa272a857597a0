/*
 * Works out the bonus for a candy world ride and plays it as a panel that slides in, shows two
 * pages and slides out while the run goes on. ShowResult reads the distance, derives grade and
 * percentage from it, books the bonus at once and then starts MoveProcess, which only presents it.
 * Init must have set the captions and hidden both pages first. The whole show takes about 3.5
 * seconds: two slides of 0.25 and three waits of 1.
 */
#include "run/hud/results/ui_game_candy_world_result.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "records/tables/candyworld_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_continuity_label.h"
#include "run/hud/ui_game_score_info.h"
#include "run/stage/game_play.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

constexpr float kOffScreenX = 1500;
constexpr float kSlideSec = 0.25f;
constexpr float kPageSec = 1;
constexpr float kHandOverSec = 0.21f;

GameScoreData& Score() { return GamePlay::Instance()->scoreData; }
UIGameScoreInfo& ScorePanel() { return *CommonHud()->scoreInfo; }

}  // namespace

DEFINE_COMPONENT(UIGameCandyWorldResult) {
  FIELDS(objScore, objTotalScore, lblScoreText, lblDistanceText, lblDistanceBonusText, lblTotalScoreText, lblScore,
         lblDistance, lblBonus, lblTotalScore, objCandyWorldDistanceGrades);
}

void UIGameCandyWorldResult::Init() {
  objScore->SetActive(false);
  objTotalScore->SetActive(false);
  lblScoreText->SetText(TextDataManager::GetText("UI_GAME_CANDY_WORLD_RESULT_SCORE"));
  lblDistanceText->SetText(TextDataManager::GetText("UI_GAME_CANDY_WORLD_RESULT_DISTANCE"));
  lblDistanceBonusText->SetText(TextDataManager::GetText("UI_GAME_CANDY_WORLD_RESULT_DISTANCE_BONUS"));
  lblTotalScoreText->SetText(TextDataManager::GetText("UI_GAME_CANDY_WORLD_RESULT_TOTAL_SCORE"));
}

void UIGameCandyWorldResult::ShowResult() {
  SetActive(true);
  objScore->SetActive(true);
  objTotalScore->SetActive(false);

  const int meters = ScorePanel().GetCandyWorldDistanceMeter();
  const int grade = CandyworldData::GetCandyWorldDistanceGrade(meters);
  const int bonusPercent = CandyworldData::GetCandyWorldScoreBonusByGrade(grade);
  const double baseScore = Score().GetCandyWorldBaseScore_ThisStage();
  lblScore->SetText(Util::GetCommaString(baseScore));
  lblDistance->SetText(std::to_string(meters));
  lblBonus->SetText(std::to_string(bonusPercent));
  // Lights only the mark of the reached grade; a grade beyond the list lights none.
  for (int i = 0; i < std::ssize(objCandyWorldDistanceGrades); ++i)
    objCandyWorldDistanceGrades[i]->SetActive(i == grade);

  // A base score of 2000 with 15 percent adds 2000 × 15 × 0.01 = 300. It is booked before the task
  // starts, because the second page reads the stage's total.
  Score().AddCandyWorldZoneBonusScore(baseScore * bonusPercent * 0.01f);
  StartTask(MoveProcess());
}

Task UIGameCandyWorldResult::MoveProcess() {
  co_await Slide(MathDatas::EASING::OUT, kOffScreenX, 0);
  ScorePanel().EndCandyWorld();
  co_await Seconds(kPageSec);

  objScore->SetActive(false);
  objTotalScore->SetActive(true);
  lblTotalScore->Init(Score().GetTotalCandyWorldScore_ThisStage());
  co_await Seconds(kPageSec);

  // The shown total is sent towards 0 in the same step in which the score panel takes up the
  // bonus, so the points seem to pass from one to the other.
  lblTotalScore->StartScoring(0, kHandOverSec);
  ScorePanel().AddCandyWorldBonusScore();
  co_await Seconds(kPageSec);

  co_await Slide(MathDatas::EASING::INBACK, 0, -kOffScreenX);
  SetActive(false);
}

Task UIGameCandyWorldResult::Slide(MathDatas::EASING easing, float fromX, float toX) {
  for (const Interval slide(kSlideSec); slide.IsRunning(); co_await NextFrame()) {
    // The easing takes a start and a change, not an end: sliding in from 1500 to 0 means a change
    // of -1500.
    GetNode().SetLocalX(MathDatas::Ease(easing, slide.Elapsed(), fromX, toX - fromX, 1, kSlideSec));
  }
  // The node ends at 0 in both directions. After the slide out that is its resting place for the
  // next ride, and MoveProcess hides it straight afterwards.
  GetNode().SetLocalX(0);
}

}  // namespace tambrel
