// Practice runs on drawn courses: the mission box, and the result that the local server's booking brings.

#include <gmock/gmock.h>

#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/mission_manager.h"
#include "engine/widgets/label.h"
#include "journeys/mode_run_journey.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_game_candy_world_result.h"
#include "run/hud/results/ui_result_practice.h"
#include "run/hud/ui_game_play_common.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

constexpr char kTwentyCoins[] = R"(
    c = C_1
    4 |                    cccccccccccccccccccc                     |
    1 |                                                 E          |
    0 |============================================================|)";
constexpr char kNoCoins[] = R"(
    1 |                 E          |
    0 |============================|)";
// More stars than a day's star mission asks for.
constexpr char kHundredStars[] = R"(
    4 |    **************************************************************************************************************      |
    1 |                                                                                                            E           |
    0 |========================================================================================================================|)";
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr WidthShots kMissionShots{"TAMBREL_MISSION_SHOTS", "TAMBREL_MISSION_LANGUAGE"};

using PracticeRun = ModeRunJourney;

TEST_F(PracticeRun, CoinGoalsLightAsTheyAreReachedInABoxOverTheMiddle) {
  SignIn();
  PlayPractice("PA04", kTwentyCoins, false);
  driver->Until(box);
  EXPECT_EQ(FindVisible(box).at(0)->LocalPosition(), Vec3(-195, 312.4f, 0));
  EXPECT_EQ(Text(box + "/lblCurrentCount"), "x0");
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 20; }, "twenty coins");
  driver->Step();
  EXPECT_EQ(Text(box + "/lblCurrentCount"), "x20");
  EXPECT_EQ(Stars().size(), 2u) << "two of the three stars lit";
  EXPECT_THAT(GoalColors(), testing::ElementsAre(Color::White(), Color::White(), kGrey));
  EXPECT_EQ(lit.starts, 2);
  // The count is written plainly, without thousands marks.
  Stage().counters.coinCount_inplay = 12345;
  driver->Step();
  EXPECT_EQ(Text(box + "/lblCurrentCount"), "x12345");
}

// The candy world's result reads its distance from the score panel, which a practice run lacks: there the candy world
// ends without a result, and the run goes on.
TEST_F(PracticeRun, TheCandyWorldEndsWithoutAResultWhereNoScorePanelStands) {
  SignIn();
  PlayPractice("PA04", kTwentyCoins, false);
  driver->Until(box);
  UIGamePlayCommon& hud = *CommonHud();
  ASSERT_FALSE(hud.scoreInfo);
  ASSERT_TRUE(hud.candyWorldResult);
  hud.StartCandyWorld(1);
  hud.EndCandyWorld();
  driver->Wait(1.5f);
  EXPECT_FALSE(hud.candyWorldResult->IsActiveSelf());
  EXPECT_TRUE(Shows(box));
}

// Where less is better the star is lit from the start and goes out once, on the landing past the limit.
TEST_F(PracticeRun, ALandingLimitGoesOutOnceOnTheSecondLanding) {
  SignIn();
  GivePracticeRecord("PC04", {Mission("LANDING:1"), Mission("LANDING:3"), Mission("LANDING:9")});
  PlayPractice("PC04", R"(
    0 |=========================================================================|)",
               false);
  driver->Until(box);
  ASSERT_EQ(Stars().size(), 3u);
  const int64_t start = Stage().counters.landingCount;
  ASSERT_LE(start, 1) << "the opening landed more than once";
  for (int landing = start + 1; landing <= 3; ++landing) {
    RunTo(landing * 14);
    Jump();
    StepUntil([&] { return Stage().counters.landingCount >= landing; }, "a landing");
    driver->Step();
    EXPECT_EQ(Stars().size(), landing <= 1 ? 3u : 2u) << "after landing " << landing;
  }
  EXPECT_EQ(out.starts, 1);
  EXPECT_EQ(GoalColors().at(0), kGrey);
  EXPECT_TRUE(Shows(box + "/starOffEffect"));
}

TEST_F(PracticeRun, TheResultsRowsCompleteAFifthOfASecondApartAndTheRewardsArePaidOnce) {
  SignIn();
  kMissionShots.UseLanguage();
  const int gold = GameData::Get().gold;
  PlayPractice("PA04", kTwentyCoins);
  driver->Until("UIResultPractice", 60);
  EXPECT_FALSE(Shows("btnPause"));
  EXPECT_EQ(GameData::Get().gold, gold + 900) << "the first two missions pay";

  // The rows' stars fill from the end of the appearance, a fifth of a second apart; the third was not met.
  std::vector<float> filled(3, -1);
  std::vector<std::string> rewards;
  driver->Until(
      [&] {
        if (rewards.empty() && Shows("btnStartGame")) {
          for (int row = 1; row <= 3; ++row) rewards.push_back(Text(fmt::format("uiMissions[{}]/lblReward", row)));
        }
        for (int row = 0; row < 3; ++row) {
          if (filled[row] < 0 && Shows(fmt::format("uiMissions[{}]/sprStarComplete", row + 1))) filled[row] = Now();
        }
        return filled[1] >= 0 && Shows("btnStartGame");
      },
      "two completions");
  driver->Wait(1.5f);
  EXPECT_EQ(Text("UIResultPractice/lblMissionValue"), "x20");
  EXPECT_NEAR(filled[1] - filled[0], 0.2f, 0.04f);
  EXPECT_FALSE(Shows("uiMissions[3]/sprStarComplete"));
  // A met goal has turned gold; the one not met keeps its ink.
  const auto goalColor = [](int row) {
    return FindVisible(fmt::format("uiMissions[{}]/lblMission", row)).at(0)->GetComponent<Label>()->color;
  };
  EXPECT_EQ(goalColor(1), Util::HexToColor("ffcd0b"));
  EXPECT_EQ(goalColor(2), Util::HexToColor("ffcd0b"));
  EXPECT_EQ(goalColor(3), Util::HexToColor("434a5d"));
  EXPECT_THAT(rewards, testing::ElementsAre("x300", "x600", "x3"));
  // The rewards of the two met missions have been handed over.
  EXPECT_FALSE(Shows("uiMissions[1]/lblReward"));
  EXPECT_TRUE(Shows("uiMissions[3]/lblReward"));
  kMissionShots.Take(*driver, "practice_result_met");
  driver->Resize(options.size);

  // Start plays the same stage again.
  const GamePlay* earlier = GamePlay::Instance().Get();
  driver->Tap("btnStartGame");
  driver->Until([] { return !Shows("UIResultPractice"); }, "the next run");
  EXPECT_EQ(GamePlayData::Get().practiceID, "PA04");

  // A second run that meets the same goals is paid nothing.
  driver->Until(
      [&] {
        const Ref<GamePlay> run = GamePlay::Instance();
        return run && run.Get() != earlier && run->isGameStarted;
      },
      "the next run", 30);
  PlayPractice("PA04", kTwentyCoins);
  driver->Until("UIResultPractice/btnStartGame", 60);
  EXPECT_EQ(GameData::Get().gold, gold + 900);
}

// The value reached is the bare counter, with no thousands separators and no words under it.
TEST_F(PracticeRun, TheResultWritesTheValueReachedAsABareNumber) {
  SignIn();
  PlayPractice("PA01", kNoCoins);
  driver->Until("UIResultPractice/btnStartGame", 60);
  EXPECT_EQ(Text("UIResultPractice/lblMissionValue"), "x0");
  Stage().counters.playerHitCount = 1234;
  driver->Until("UIResultPractice")->GetComponent<UIResultPractice>()->Open();
  driver->Until("UIResultPractice/btnStartGame", 10);
  EXPECT_EQ(Text("UIResultPractice/lblMissionValue"), "x1234");
}

TEST_F(PracticeRun, TheResultLeadsBackByItsButtonAndTheBackKey) {
  SignIn();
  for (const bool byKey : {false, true}) {
    PlayPractice("PA04", kNoCoins);
    driver->Until("UIResultPractice/btnClose", 60);
    if (byKey) {
      driver->PressKey(Key::Escape);
    } else {
      driver->Tap("UIResultPractice/btnClose");
    }
    driver->Until([] { return SceneManager::GetSceneName() == SceneManager::LOBBY; }, "the lobby", 30);
    EXPECT_EQ(GameData::Get().GetPracticeData("PA04")->GetAcquireMissionStars(), 0);
  }
}

// A practice run counts towards the day's missions as any run does: the one that it reaches is toasted in the lobby.
// Back in the lobby the hurdle screen stands over it again, and the banner comes down over it; after its time it goes,
// and the missions button counts the mission.
TEST_F(PracticeRun, ADailyMissionThatThePracticeReachesIsCountedInTheLobby) {
  SignIn();
  kMissionShots.UseLanguage();
  PlayPractice("PA04", kHundredStars);
  driver->Until("UIResultPractice/btnClose", 60);
  EXPECT_GE(Stage().counters.starCount_inplay, 100);
  driver->Tap("UIResultPractice/btnClose");
  driver->Until([] { return SceneManager::GetSceneName() == SceneManager::LOBBY; }, "the lobby", 30);
  driver->Until("UIGlobalMissionReceptible/lblText", 15);
  driver->Wait(0.6f);
  kMissionShots.Take(*driver, "journey_practice_toast");
  driver->Until([] { return FindVisible("UIGlobalMissionReceptible/lblText").empty(); }, "the banner's time", 8);
  EXPECT_EQ(MissionManager::Instance()->GetDailyMissionReceptibleCount(), 1);
}

}  // namespace
}  // namespace tambrel
