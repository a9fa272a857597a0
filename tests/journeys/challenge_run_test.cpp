// Challenge runs on drawn courses: the pulsing mission box, and the result that the local server's booking brings.

#include <gmock/gmock.h>

#include "core/app/scene_manager.h"
#include "journeys/mode_run_journey.h"
#include "run/hud/ui_game_play_base.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

constexpr char kNoCoins[] = R"(
    1 |                 E          |
    0 |============================|)";

class ChallengeRun : public ModeRunJourney {
 protected:
  void SetUp() override {
    Play("account level=25");
    SignIn();
  }
};

// A challenge's box shows five goals; a sixth mission finds no star and is left out.
TEST_F(ChallengeRun, TheBoxPulsesAtEachHitAndAHitLimitOfTwoGoesOutOnTheThirdHit) {
  GiveChallengeRecord("CHALLENGE02", {Mission("HIT:2"), Mission("HIT:3"), Mission("HIT:4"), Mission("HIT:5"),
                                      Mission("HIT:6"), Mission("HIT:7")});
  PlayChallenge(R"(
    a = STK DIR=U THM=0
    1 |        a                        a                        a                                |
    0 |==============================================================================================|)",
                false);
  // As a strong team would, the runner starts with lives to spare.
  Stage().LocalRunner().AddPower(200);
  driver->Until(box);
  EXPECT_EQ(FindVisible(box).at(0)->LocalPosition(), Vec3(-265, 312.4f, 0));
  ASSERT_EQ(Stars().size(), 5u);
  const Node& icon = *FindVisible(box + "/sprMissionIcon").at(0);
  for (int hit = 1; hit <= 3; ++hit) {
    StepUntil([&] { return Stage().counters.playerHitCount >= hit; }, "a hit");
    driver->Step();
    EXPECT_GT(icon.LocalScale().x, 1.1f) << "the icon swells at hit " << hit;
    EXPECT_EQ(Stars().size(), hit < 3 ? 5u : 4u) << "after hit " << hit;
  }
  EXPECT_EQ(out.starts, 1);
  driver->Wait(0.3f);
  EXPECT_EQ(icon.LocalScale().x, 1);
}

TEST_F(ChallengeRun, ARunWithNoNewClearShowsNoneWithTheFirstMissionsIconsAndTheTicketReplays) {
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

// The way out keeps its place whether the ticket's replay stands beside it or, once all missions are met, not.
TEST_F(ChallengeRun, TheWayOutKeepsItsPlaceWithOrWithoutTheReplay) {
  const auto centre = [](std::string_view node) { return ScreenAreaOf(node).Center().x; };
  kHudShots.UseLanguage();
  PlayChallenge(kNoCoins);
  driver->Until("UIResultChallenge/uiStartTicket/btnStart", 60);
  driver->Wait(1);
  const float leave = centre("UIResultChallenge/btnNext");
  // The shots leave the window at their last width; the way out is measured again at the first.
  if (kHudShots.Take(*driver, "challenge_result_replay")) driver->Resize(options.size);

  for (auto& mission : GameData::Get().challengeData->missionDatas) mission.isComplete = true;
  UIGamePlayBase::Instance()->ShowGameResult();
  driver->Until("UIResultChallenge/btnNext");
  driver->Wait(1);
  EXPECT_FALSE(Shows("UIResultChallenge/uiStartTicket"));
  EXPECT_NEAR(centre("UIResultChallenge/btnNext"), leave, 0.5f);
  kHudShots.Take(*driver, "challenge_result_all_clear");
  driver->Resize(options.size);
}

// The back key leaves the result for the lobby, as its way out does.
TEST_F(ChallengeRun, TheBackKeyLeavesTheResultForTheLobby) {
  PlayChallenge(kNoCoins);
  driver->Until("UIResultChallenge/btnNext", 60);
  driver->PressKey(Key::Escape);
  driver->Until([] { return SceneManager::GetSceneName() == SceneManager::LOBBY; }, "the lobby", 30);
}

// As a player who cleared the first and third missions before and the second and fourth now would see it.
TEST_F(ChallengeRun, NewClearsInTheSecondAndFourthRowsComeHalfASecondApartAndAddUp) {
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
  // The amounts add up piece by piece (2000 and 4000 gold; 5 and 10 keys), under the icons of the last new clear; the
  // totals are bare numbers.
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount01"), "x6000");
  EXPECT_EQ(Text("UIResultChallenge/lblRewardCount02"), "x15");
  EXPECT_EQ(Sprite("UIResultChallenge/sprRewardIcon01"), "Icon_Gold");
}

}  // namespace
}  // namespace tambrel
