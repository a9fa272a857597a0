// The results of practice runs and challenges, after runs on drawn courses that the local server books.

#include <gmock/gmock.h>

#include "app/scene_manager.h"
#include "drive/course.h"
#include "drive/sight.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "hud/ui_game_play_base.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"
#include "stage/game_start_manager.h"
#include "stage/stage_clock.h"
#include "support/journey.h"
#include "web/state/game_data.h"
#include "web/state/practice_data.h"
#include "web/web_server/web_server.h"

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

class ModeResult : public Journey {
 protected:
  // The server opens the run as the panel's start would; the launcher then plays the course in place of the maps.
  void PlayPractice(const std::string& id, std::string_view course) {
    PracticeDetailData row = *Tables().GetPracticeData(id);
    PlaySetting team;
    team.character = row.character + "_C1";
    Request([&](Callback<> done) { WebServer::Instance()->SendPlayPractice(id, team, done, {}); });
    row.startMap = row.middleMap = row.finishMap = "G_Stage1_1";
    GameStartManager::Instance()->StartPracticeGame(row, team);
    PlayCourse(course);
  }

  void PlayChallenge(std::string_view course) {
    const std::string type = GameData::Get().challengeData->challengeType;
    ChallengeDetailData row = *Tables().GetChallengeData(type);
    PlaySetting team;
    team.character = "C001_C1";
    Request([&](Callback<> done) { WebServer::Instance()->SendPlayChallenge(type, team, done, {}); });
    row.startMap = row.middleMap = row.finishMap = "G_Stage1_1";
    GameStartManager::Instance()->StartChallengeGame(row, team);
    PlayCourse(course);
  }

  // Taps the runner off and waits for the result.
  void PlayCourse(std::string_view course) {
    GamePlayData::Get().readyMapData = BuildCourse(course);
    driver->Until([&] { return GamePlay::Instance() && GamePlay::Instance()->isGameStarted; }, "the run");
    // Some runs wait for a tap before they set off.
    for (int frame = 0; frame < 300 && !GamePlay::Instance()->isGameStarted; ++frame) driver->Step();
    for (int frame = 0; frame < 300; ++frame) {
      if (!FindVisible("lblTapToStart").empty()) return driver->Tap(Vec2(options.size) * Vec2{0.5f, 0.55f});
      driver->Step();
    }
  }

  void Request(const std::function<void(Callback<>)>& send) {
    const auto isAnswered = std::make_shared<bool>(false);
    send([isAnswered] { *isAnswered = true; });
    driver->Until([&] { return *isAnswered; }, "the server's answer");
  }

  static std::string Text(const std::string& label) {
    return FindVisible(label).at(0)->GetComponent<Label>()->PlainText();
  }
  static std::string Sprite(const std::string& image) {
    return FindVisible(image).at(0)->GetComponent<Image>()->SpriteName();
  }
  static bool Shows(const std::string& node) { return !FindVisible(node).empty(); }
  static float Now() { return StageClock::Get().time; }
};

TEST_F(ModeResult, APracticeRowsCompletionsFollowEachOtherAndPayOnce) {
  SignIn();
  const int gold = GameData::Get().gold;
  PlayPractice("PA04", kTwentyCoins);
  driver->Until("UIResultPractice", 60);
  EXPECT_FALSE(Shows("btnPause"));
  EXPECT_EQ(GameData::Get().gold, gold + 1500) << "the first two missions pay";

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
  EXPECT_THAT(rewards, testing::ElementsAre("x500", "x1,000", "x5"));
  // The rewards of the two met missions have been handed over.
  EXPECT_FALSE(Shows("uiMissions[1]/lblReward"));
  EXPECT_TRUE(Shows("uiMissions[3]/lblReward"));

  // Start plays the stage again; its result books nothing more.
  driver->Tap("btnStartGame");
  driver->Until([] { return !Shows("UIResultPractice"); }, "the next run");
  EXPECT_EQ(GamePlayData::Get().practiceID, "PA04");
}

TEST_F(ModeResult, APracticeResultLeadsBackByItsButtonAndTheBackKey) {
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

TEST_F(ModeResult, AChallengeWithNoNewClearShowsNoneWithTheFirstMissionsIconsAndOffersTheTicket) {
  Play("account level=25");
  SignIn();
  ASSERT_TRUE(GameData::Get().challengeData);
  ASSERT_EQ(GameData::Get().challengeData->challengeType, "CHALLENGE01");
  const int tickets = GameData::Get().specialTicket;
  PlayChallenge(kNoCoins);
  driver->Until("UIResultChallenge", 60);
  EXPECT_EQ(GameData::Get().specialTicket, tickets - 1);
  EXPECT_FALSE(Shows("btnPause"));
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount01"), "x0");
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount02"), "x0");
  EXPECT_EQ(Sprite("UIResultChallenge/sprRewardIcon01"), "Icon_Gold");
  EXPECT_EQ(Sprite("UIResultChallenge/sprRewardIcon02"), "Icon_Key");
  driver->Until("UIResultChallenge/uiStartTicket/btnStart");
  driver->Tap("uiStartTicket/btnStart");
  driver->Until([] { return !Shows("UIResultChallenge"); }, "the next challenge run", 10);
  EXPECT_EQ(GameData::Get().specialTicket, tickets - 2);
}

// As a player who cleared the first and third missions before and the second and fourth now would see it.
TEST_F(ModeResult, NewClearsInTheSecondAndFourthRowsComeHalfASecondApartAndAddUp) {
  Play("account level=25");
  SignIn();
  PlayChallenge(kNoCoins);
  driver->Until("UIResultChallenge/btnNext", 60);
  GameData& player = GameData::Get();
  auto& missions = player.challengeData->missionDatas;
  for (size_t i = 0; i < missions.size(); ++i) missions[i].isComplete = i < 4;
  player.lastMissionComplete = {true, false, true, false, false};
  const float opened = Now();
  UIGamePlayBase::Instance()->ShowGameResult();

  std::vector<float> cleared(5, -1);
  driver->Until(
      [&] {
        for (int row = 0; row < 5; ++row) {
          if (cleared[row] < 0 && Shows(fmt::format("uiMissions[{}]/clearRow", row + 1))) cleared[row] = Now() - opened;
        }
        return cleared[3] >= 0;
      },
      "the fourth row's clear");
  // The rows cleared before show their clear as soon as the rows have come in.
  EXPECT_NEAR(cleared[0], cleared[2], 0.001f);
  EXPECT_LT(cleared[0], 0.3f);
  EXPECT_NEAR(cleared[1], 0.5f, 0.04f);
  EXPECT_NEAR(cleared[3], 1.0f, 0.04f);
  EXPECT_EQ(cleared[4], -1);
  // 2,000 gold and 5 keys, and a crystal piece of 10 with 10 keys: the icons are the last cleared one's.
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount01"), "x2010");
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount02"), "x15");
}

}  // namespace
}  // namespace tambrel
