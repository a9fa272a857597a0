#include "app/math_datas.h"
#include "app/util.h"
#include "drive/sight.h"
#include "engine/widgets/label.h"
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

}  // namespace
}  // namespace tambrel
