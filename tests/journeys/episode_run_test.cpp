// Episode stages on drawn courses: the mission panel over the run, and the result that the local server's answer
// brings, with its replay.

#include <gmock/gmock.h>

#include "app/game_options.h"
#include "drive/account.h"
#include "engine/widgets/picture_widget.h"
#include "hud/results/ui_result_episode.h"
#include "hud/ui_game_play_base.h"
#include "journeys/mode_run_journey.h"
#include "resources/text_data_manager.h"
#include "support/width_shots.h"
#include "web/state/episode_data.h"

namespace tambrel {
namespace {

// With TAMBREL_HUD_SHOTS naming a folder, the screens of a journey are kept there at both widths, in the language
// that TAMBREL_HUD_LANGUAGE names ("ja" or "en").
inline void UseShotLanguage() { kHudShots.UseLanguage(); }

constexpr char kPanel[] = "UIGameEpisodeInfo";
constexpr char kResult[] = "UIResultEpisode";

class EpisodeRun : public ModeRunJourney {
 protected:
  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
  // The stage's own row and team on a drawn course; booked with the server as the story screen's start would.
  void PlayEpisode(const std::string& id, std::string_view course, bool isBooked = true) {
    EpisodeStageDetailData row = *Tables().GetEpisodeStageData(id);
    PlaySetting team;
    team.character = row.character + "_C1";
    if (isBooked) {
      const auto isAnswered = std::make_shared<bool>(false);
      WebServer::Instance()->SendPlayEpisodeGame(id, static_cast<int>(row.GetStageType()), team.GetPlaySetting(),
                                                 [isAnswered] { *isAnswered = true; }, {});
      driver->Until([&] { return *isAnswered; }, "the server's answer");
    }
    row.startMapGroup = row.middleMapGroup = row.finishMapGroup = "G_Stage1_1";
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartEpisodeModeGame(row, team);
    ASSERT_TRUE(GamePlayData::Get().readyMapData) << "the launcher refused the run";
    GamePlayData::Get().readyMapData = BuildCourse(course);
    WaitForRun(earlier);
  }

  void WaitForRun(const GamePlay* earlier) {
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run.Get() != earlier && run->isGameStarted;
        },
        "the run to start");
    const int start = Stage().LocalRunner().GetIndexX();
    for (int frame = 0; frame < 300 && Stage().LocalRunner().GetIndexX() <= start + 1; ++frame) {
      if (Shows("lblTapToStart")) return driver->Tap(Vec2(options.size) * Vec2{0.5f, 0.55f});
      driver->Step();
    }
  }
};

// Thirty coins and then the finish, for 1_1_1's only mission.
constexpr char kThirtyCoins[] = R"(
    4 |      oooooooooooooooooooooooooooooooooooo                     |
    1 |                                                    E          |
    0 |===============================================================|)";

// 1_1_3 counts hits down from three and coins up to a hundred.
TEST_F(EpisodeRun, AHitLimitCountsDownAndFailsAtTheThirdHitWhileACoinGoalClearsOnceWithOneSound) {
  Launch();
  AccountPreset story;
  story.Set("story=1_1_3");
  driver->FurnishAccount(story);
  SignIn();
  UseShotLanguage();
  std::string course = "\n    a = STK DIR=U THM=0\n    4 |   " + std::string(110, 'o') + std::string(112, ' ') + "|\n";
  course += "    1 |" + std::string(130, ' ') + "a" + std::string(40, ' ') + "a" + std::string(40, ' ') + "a" +
            std::string(6, ' ') + "E" + std::string(5, ' ') + "|\n";
  course += "    0 |" + std::string(225, '=') + "|";
  PlayEpisode("1_1_3", course);
  Stage().LocalRunner().AddPower(200);
  driver->Until(kPanel);
  EXPECT_EQ(FindVisible(kPanel).at(0)->LocalPosition(), Vec3(0, 320, 0));
  const std::vector<Ref<Node>> values = FindVisible(std::string(kPanel) + "/lblMissionValue");
  ASSERT_EQ(values.size(), 2u);
  const auto value = [&](int slot) { return values[slot]->GetComponent<Label>()->PlainText(); };
  EXPECT_EQ(value(0), "3");
  EXPECT_EQ(value(1), "0");
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/lblMissionMaxValue"), testing::SizeIs(2));
  EXPECT_EQ(Sprite(std::string(kPanel) + "/sprMissionIcon"), "Training_Mission_S_HIT");

  StepUntil([&] { return Stage().counters.coinCount_inplay >= 50; }, "fifty coins");
  EXPECT_EQ(value(1), std::to_string(Stage().counters.coinCount_inplay));
  Shot("episode_panel");
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 100; }, "a hundred coins");
  driver->Step();
  EXPECT_EQ(lit.starts, 1);
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/objClear"), testing::SizeIs(1));
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 105; }, "more coins");
  EXPECT_EQ(lit.starts, 1) << "a cleared goal is not refreshed again";

  const Ref<Image> hitIcon = FindVisible(std::string(kPanel) + "/sprMissionIcon").at(0)->GetComponent<Image>();
  for (int hit = 1; hit <= 3; ++hit) {
    StepUntil([&] { return Stage().counters.playerHitCount >= hit; }, "a hit");
    driver->Step();
    if (hit < 3) {
      EXPECT_EQ(value(0), std::to_string(3 - hit)) << "after hit " << hit;
      EXPECT_FALSE(hitIcon->IsGrey());
    }
  }
  EXPECT_TRUE(hitIcon->IsGrey());
  EXPECT_EQ(value(0), "");
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/objFail"), testing::SizeIs(1));
  EXPECT_EQ(lit.starts, 1) << "a failed limit makes no sound";

  // At the result the goal met stamps its row, and the limit broken leaves its row open.
  driver->Until(std::string(kResult) + "/btnStartGame", 60);
  const std::vector<Ref<Node>> rows = FindVisible(std::string(kResult) + "/uiMissions");
  ASSERT_EQ(rows.size(), 2u);
  const auto isStamped = [](const Ref<Node>& row) { return row->FindDescendant("sprIconComplete")->IsActiveSelf(); };
  EXPECT_FALSE(isStamped(rows[0])) << "three hits broke the limit";
  EXPECT_TRUE(isStamped(rows[1])) << "a hundred coins";
  Shot("episode_result_mixed");
}

// 1_1_1's coin goal, met on the run: the banner, then the result's stamp, and no replay once every mission is done.
TEST_F(EpisodeRun, TheBannerNamesTheChapterAndTheResultStampsTheMissionDoneAndPaysItOnce) {
  SignIn();
  UseShotLanguage();
  GameOptions::ResetEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  const int gold = GameData::Get().gold;
  PlayEpisode("1_1_1", kThirtyCoins);
  driver->Until("UiGameEpisodeFinish/lblEpisodeStage", 60);
  EXPECT_EQ(Text("UiGameEpisodeFinish/lblEpisodeStage"), "CHAPTER 1 - 1");
  SoundCount clear{"SFX_UI_EPISODE_CLEAR"};
  clear.Look();
  driver->Wait(0.4f);
  Shot("episode_banner");
  driver->Until(kResult, 60);
  const float opened = Now();
  EXPECT_GE(GameData::Get().gold, gold + 300) << "the mission's reward";
  ASSERT_TRUE(GameData::Get().GetEpisodeStageData("1_1_1")->IsMissionComplete(0));

  EXPECT_EQ(Text(std::string(kResult) + "/lblNPCText"), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_1"));
  // Past its last line the character keeps to it.
  EXPECT_EQ(UIResultEpisode::NpcLine(Tables().GetEpisodeStageData("1_1_1")->npcText, 5),
            TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_3"));
  float stamped = -1;
  driver->Until(
      [&] {
        if (stamped < 0 && Shows(std::string(kResult) + "/sprIconComplete")) stamped = Now();
        return Shows(std::string(kResult) + "/btnClose");
      },
      "the buttons");
  EXPECT_GE(stamped, opened);
  EXPECT_EQ(clear.starts, 1);
  EXPECT_THAT(FindVisible(std::string(kResult) + "/uiMissions"), testing::SizeIs(1));
  // Two restarts so far: the third start brings one shield.
  EXPECT_THAT(FindVisible(std::string(kResult) + "/objBonusShieldArr"), testing::SizeIs(1));
  EXPECT_EQ(FindVisible(std::string(kResult) + "/sprBonusShieldBackground").at(0)->GetComponent<Image>()->Width(), 272);

  Shot("episode_result");

  // Every mission is done: nothing is left to replay for.
  EXPECT_FALSE(Shows(std::string(kResult) + "/btnStartGame"));
  EXPECT_EQ(FindVisible(std::string(kResult) + "/btnClose").at(0)->LocalPosition(), Vec3(0, -231, 0));
}

constexpr char kNoCoins[] = R"(
    1 |                 E          |
    0 |============================|)";

// A second tap while the replay is being asked for would count a second restart.
TEST_F(EpisodeRun, AReplayIsAskedForOnceHoweverOftenItIsTappedAndStartsTheStageAgain) {
  SignIn();
  UseShotLanguage();
  GameOptions::ResetEpisodeRestartCount();
  PlayEpisode("1_1_1", kNoCoins);
  driver->Until(std::string(kResult) + "/btnStartGame", 60);
  EXPECT_EQ(Text(std::string(kResult) + "/lblNPCText"), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_1"));
  EXPECT_FALSE(Shows(std::string(kResult) + "/objBonusShield"));
  EXPECT_FALSE(Shows(std::string(kResult) + "/sprIconComplete"));
  Shot("episode_result_open");

  const GamePlay* earlier = GamePlay::Instance().Get();
  const Vec2 start = driver->Aim("btnStartGame");
  driver->Tap(start);
  driver->Tap(start);
  EXPECT_EQ(GameOptions::GetEpisodeRestartCount(), 1);
  EXPECT_EQ(GameData::Get().lastPlayedEpisodeDataStartScriptID, "RESTART");
  ASSERT_TRUE(GamePlayData::Get().readyMapData);
  GamePlayData::Get().readyMapData = BuildCourse(kNoCoins);
  WaitForRun(earlier);
  EXPECT_EQ(GamePlayData::Get().episodeID, "1_1_1");
}

// A run that falls short of the finish ends in the same result, every mission open and the replay offered.
TEST_F(EpisodeRun, ARunThatFallsShortOfTheFinishShowsItsMissionsOpenAndOffersTheReplay) {
  SignIn();
  UseShotLanguage();
  PlayEpisode("1_1_1", R"(
    0 |==========          ==========          ==========          ==========          |)");
  driver->Until(std::string(kResult) + "/btnStartGame", 90);
  EXPECT_FALSE(GamePlayData::Get().isEndSuccessed);
  EXPECT_THAT(FindVisible(std::string(kResult) + "/uiMissions"), testing::SizeIs(1));
  EXPECT_FALSE(Shows(std::string(kResult) + "/sprIconComplete"));
  Shot("episode_result_failed");
}

}  // namespace
}  // namespace tambrel
