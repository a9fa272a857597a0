#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/sight.h"
#include "engine/widgets/label.h"
#include "records/tables/stage_rows.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/stage/game_start_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class CandyWorldResult : public RunTest {
 protected:
  // The candy bike opens its world as soon as the runner mounts it.
  void RideIntoTheCandyWorld() {
    Start({.ride = "R008", .course = "r = RIDE CODE=R008\n2 |r|\n0 |" + std::string(240, '=') + "|"});
    driver->Until([] { return Runner().IsCandyWorld(); }, "the candy world", 15);
  }
  static std::string Text(const std::string& label) {
    return FindVisible("UIGameCandyWorldResult/" + label).at(0)->GetComponent<Label>()->PlainText();
  }
};

TEST_F(CandyWorldResult, SumsUpTheStretchAndHandsItsTotalToTheScore) {
  RideIntoTheCandyWorld();
  driver->Until("UIGameCandyWorldResult/lblScore", 60);
  const GameScoreData& score = Stage().scoreData;
  const double base = score.GetCandyWorldBaseScore_ThisStage();
  EXPECT_GT(base, 0);
  EXPECT_EQ(Text("lblScore"), Util::GetCommaString(base));
  EXPECT_FALSE(Text("lblDistance").empty());
  EXPECT_EQ(Text("lblDistance").find(','), std::string::npos);
  EXPECT_EQ(Text("lblBonus"), "100");
  EXPECT_EQ(FindVisible("UIGameCandyWorldResult/objCandyWorldDistanceGrades").size(), 1);
  // The bonus of a whole hundred per cent doubles the stretch's score.
  EXPECT_NEAR(score.GetTotalCandyWorldScore_ThisStage(), 2 * base, base * 1e-6);

  driver->Until("UIGameCandyWorldResult/objTotalScore", 2);
  EXPECT_EQ(Text("lblTotalScore"), Util::GetCommaString(MathDatas::RoundToLong(2 * base)));
  driver->Wait(1.5f);
  EXPECT_EQ(Text("lblTotalScore"), "0");
  driver->UntilGone("UIGameCandyWorldResult", 2);
  // The run's score took the stretch's total over.
  EXPECT_GE(Score(), score.GetTotalCandyWorldScore_ThisStage());
}

// A practice run shows no score panel, so there is nothing for the result to sum up: the stretch ends, and the run goes
// on, without it.
TEST_F(CandyWorldResult, APracticeRunLeavesTheCandyWorldWithoutAResult) {
  SignIn();
  GameData& player = GameData::Get();
  player.GetObjectData("R008")->isOpen = true;
  PlaySetting team = player.CurPlaySetting();
  team.ride = "R008_C1";
  GameStartManager::Instance()->StartPracticeGame(
      {.id = "PB01", .background = "BG2_1", .tile = 2, .middleMap = "G_CALC_A"}, team);
  // Long enough to run on well past the stretch.
  GamePlayData::Get().readyMapData = BuildCourse("r = RIDE CODE=R008\n2 |r|\n0 |" + std::string(900, '=') + "|");
  driver->Until([] { return GamePlay::Instance() && Runner().IsCandyWorld(); }, "the candy world", 30);
  ASSERT_FALSE(CommonHud()->scoreInfo);

  driver->Until([] { return !Runner().IsCandyWorld(); }, "the candy world's end", 60);
  driver->Wait(4);
  EXPECT_TRUE(FindVisible("UIGameCandyWorldResult").empty());
  EXPECT_FALSE(Stage().IsGameEndProcessing());
}

}  // namespace
}  // namespace tambrel
