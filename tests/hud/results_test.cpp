/*
 * Each test plays one short drawn course to its end and then checks the championship result that
 * opens over it. The fixture leaves the result just opened, so a test can watch the figures count
 * up, or cut the count short with Skip. WaitForButtons comes before anything that needs the result
 * at rest or its buttons free to tap.
 */
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/widgets/label.h"
#include "run/hud/results/ui_result_championship_score.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class Result : public RunTest {
 protected:
  void SetUp() override {
    // The three c cells are the coins that the tests later read as "x3". The floor ends before the
    // drawn width does, and nothing steers the runner.
    Start({.course = R"(
      s = S_1
      c = C_1
      4 |  s s s s c c c        |
      0 |=================      |)"});
    Play("until UIResultChampionship 60");
  }

  void Skip() { Play("until btnSkip\n tap btnSkip"); }
  // Past the notices of rewards, which lie over the buttons.
  void WaitForButtons() {
    driver->Until([&] { return driver->CanTap("UIResultChampionship/btnClose"); }, "the result's buttons");
    driver->Wait(2);
  }
  // The label must be on screen already: at(0) throws when nothing visible matches.
  static std::string Text(const std::string& label) {
    return FindVisible("UIResultChampionship/" + label).at(0)->GetComponent<Label>()->PlainText();
  }
};

TEST_F(Result, CountsUpToWhatTheServerBookedAndLeadsToTheLobby) {
  // Zero can be read only before the count starts, so this comes ahead of any wait.
  Play("until UIResultChampionship/lblScore");
  EXPECT_EQ(Text("lblScore"), "0");
  WaitForButtons();
  const GameData& data = GameData::Get();
  EXPECT_GT(Score(), 0);
  EXPECT_EQ(Text("lblScore"), Util::GetCommaString(MathDatas::RoundToLong(Score())));
  EXPECT_EQ(Text("lblSeasonScore"), Text("lblScore"));
  EXPECT_EQ(Text("lblGold"), "x3");
  EXPECT_EQ(Text("lblRanking"), std::to_string(data.myChampionshipLeagueRanking));
  EXPECT_EQ(Text("lblGameTypeText"), "SOLO PLAY");
  Play("tap UIResultChampionship/btnClose\n until Lobby");
}

// The run's panels stay under the result's backdrop; only the pause button goes.
TEST_F(Result, StandsOverTheRunAndKeepsItsSparklesOffTheNumbers) {
  WaitForButtons();
  for (const char* part : {"UIGameScoreInfo", "UIGameCharacterInfo"}) {
    EXPECT_FALSE(FindVisible(part).empty()) << part;
  }
  EXPECT_TRUE(FindVisible("btnPause").empty());
  // The first run of a season is its best.
  const Ref<Node> sparkles = driver->Until("uiEffectBestScoreSeason");
  // Measured once, after the wait, as the number has to be standing still for the comparison with
  // every later frame.
  const Rect number = DrawnArea(*FindVisible("UIResultChampionship/lblSeasonScore").at(0)).value();
  for (int frame = 0; frame < 30; ++frame) {
    driver->Step();
    if (const std::optional<Rect> drawn = DrawnArea(*sparkles)) EXPECT_FALSE(drawn->Overlaps(number)) << frame;
  }
}

// The toast that names the league a score reaches comes down under the top edge, as over any screen.
TEST_F(Result, ItsToastComesDownUnderTheTopEdge) {
  Skip();
  Play("until UIGlobalNotice\n wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
}

TEST_F(Result, CanBeSkippedAndTwoQuickPressesStartOneRun) {
  Skip();
  EXPECT_EQ(Text("lblGold"), "x3");
  WaitForButtons();

  const Ref<GamePlay> finished = GamePlay::Instance();
  const Vec2 start = driver->Aim("btnGameStart");
  driver->Tap(start);
  driver->Tap(start);
  // The reference turns false once the finished run is destroyed, so the old instance can't be
  // mistaken for the new one.
  driver->Until([&] { return !finished && GamePlay::Instance(); }, "the next run");
  const Ref<GamePlay> next = GamePlay::Instance();
  // Long enough for a second start to show: it would replace this run and empty the reference.
  driver->Wait(6);
  EXPECT_TRUE(next);
}

TEST_F(Result, APlayerWhomTheListLacksComesLast) {
  // A ranking of 0 marks a player who is not in the list. It is set before the progress starts
  // again, and the label then shows the list's size.
  GameData::Get().myChampionshipLeagueRanking = 0;
  FindVisible("uiScore").at(0)->GetComponent<UIResultChampionshipScore>()->StartProgress({}, {});
  Skip();
  EXPECT_EQ(Text("lblRanking"), std::to_string(GameData::Get().GetChampionshipRankingList().size()));
}

}  // namespace
}  // namespace tambrel
