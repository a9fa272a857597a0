// A championship run from the server's consent to its result, with the wire between them under watch.

#include <gmock/gmock.h>

#include <atomic>
#include <limits>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/sign_in.h"
#include "engine/base/json_record.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "records/run_records.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "server/local_server.h"
#include "support/run_fixture.h"
#include "support/scripted_web_server.h"

namespace tambrel {
namespace {

using testing::HasSubstr;

// Stars and a coin, and then more holes than the runner has lives.
constexpr char kDeadEnd[] = R"(
  4 |* * * o                                 z                                       z                                       |
  0 |============                        ============                            ============                                |)";

// These tests play whole runs in the real client while a relay sits between it and a local server.
// The relay passes each post on and remembers it, so a test can count and read the results that
// the client sent, even those that were refused. Courses are drawn as text, with the height in
// front of each row. Most tests start a run, set up state that the start would otherwise
// overwrite, drive the frames forward, and then compare the sent result with the game's own
// counters.
class ChampionshipRun : public RunTest {
 protected:
  ChampionshipRun() {
    options.launch.serverAddress = wire.Address();
    wire.AnswerWith([this](const WebPost& post) {
      // The refusal comes before the forwarding, so the server never learns of the post, while
      // wire.Posts() still lists it.
      if (isServerDown) return WebReply{503, ""};
      // The closing quote belongs to the pattern replaced below: an address that ends there
      // becomes the wire's, and one that goes on into a path keeps the server's.
      WebReply reply = PostAndWait(server.Address(), post);
      // Commands keep coming this way; assets are fetched directly.
      reply.body = ReplaceAll(reply.body, server.Address() + '"', wire.Address() + '"');
      return reply;
    });
  }

  // The list is rebuilt from all posts so far, in sending order, so a result sent twice appears
  // twice.
  std::vector<ToS_FINISH_GAME> Finishes() const {
    std::vector<ToS_FINISH_GAME> finishes;
    for (const WebPost& post : wire.Posts()) {
      if (!post.path.ends_with("ToS_FINISH_GAME")) continue;
      // The body is cut after its last closing brace because the parser takes the JSON alone;
      // value() fails the test if that does not parse.
      finishes.push_back(FromJson<ToS_FINISH_GAME>(post.body.substr(0, post.body.rfind('}') + 1)).value());
    }
    return finishes;
  }

  // Results already sent are counted first, so one from before the call does not satisfy the wait.
  // Call it before the frame that sends the result.
  ToS_FINISH_GAME AwaitFinish(float seconds = 60) {
    const size_t earlier = Finishes().size();
    driver->Until([&] { return Finishes().size() > earlier; }, "the run's result to be sent", seconds);
    driver->Step();
    return Finishes().back();
  }

  // The order of these members matters. The server needs the folder's path when it is built, and
  // the wire's handler uses both the server and the flag, so the wire comes last and is destroyed
  // before them.
  TemporaryFolder serverFolder;
  // The clock returns the calendar value captured here, so the server's time stands still during a
  // test.
  server::LocalServer server{{.dataFolder = serverFolder.GetPath(), .clock = [now = options.calendar] { return now; }},
                             CommandsPastTutorials()};
  // Atomic, because a test flips it while the wire's handler may be reading it on another thread.
  std::atomic<bool> isServerDown = false;
  ScriptedWebServer wire;
};

TEST_F(ChampionshipRun, DeathSendsOneTrueResult) {
  Start({.course = kDeadEnd});
  const ToS_FINISH_GAME finish = AwaitFinish();
  // A second ending, this time as a win, is asked for after the death. The wait gives a second
  // result time to show up in the count.
  Stage().StartGameEnd(true, 0);
  driver->Wait(3);

  EXPECT_EQ(Finishes().size(), 1u);
  EXPECT_FALSE(finish.isClear);
  EXPECT_GT(finish.playScore, 0);
  EXPECT_EQ(finish.playScore, std::llrint(Score()));
  EXPECT_GT(finish.playGold, 0);
  EXPECT_GT(finish.playTime, 0);
  EXPECT_EQ(finish.playData->ValueOr("STAR"), 3);
  EXPECT_EQ(finish.playData->ValueOr("COIN"), 1);
  EXPECT_TRUE(finish.playData->contains("HIT"));
  // Counters that do not apply must be absent from the map, not sent as zero.
  EXPECT_FALSE(finish.playData->contains("MONSTER"));
  EXPECT_FALSE(finish.playData->contains("STAGE"));
  EXPECT_THAT(finish.logData->ValueOr("DEAD"), HasSubstr("@FALL@"));
  EXPECT_EQ(finish.logData->ValueOr("SS"), "1");
}

TEST_F(ChampionshipRun, AResultThatDoesNotArriveIsSentAgainUnchanged) {
  Start({.course = kDeadEnd});
  // Set after the start, so the run begins normally and its result is what gets refused.
  isServerDown = true;
  ToS_FINISH_GAME lost = AwaitFinish();
  // The popup is left open for five seconds; the count of two below proves that nothing was resent
  // before the tap.
  Play("until UISystemPopup/btnOK\n wait 5");
  const int goldBefore = GameData::Get().gold;
  isServerDown = false;
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup/btnOK\n wait 1");

  ASSERT_EQ(Finishes().size(), 2u);
  // The sequence number is the one field allowed to differ, so it is levelled before the two
  // results are compared as JSON.
  lost.seq = Finishes().back().seq;
  EXPECT_EQ(ToJson(Finishes().back()), ToJson(lost));
  EXPECT_EQ(GameData::Get().gold, goldBefore + lost.playGold);
}

TEST_F(ChampionshipRun, ATermThatEndsDuringTheRunLeadsToTheTitle) {
  Start({.course = kDeadEnd});
  // Despite its name the field takes a moment on the RealNow scale, not a duration. One second
  // ahead lets the term end in mid-run.
  GameData::Get().championshipResetLeftsec = ToInt(Time::RealNow()) + 1;
  driver->Until("UISystemPopup/btnOK", 60);
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("POPUP_CHAMPIONSHIP_END"));
  driver->Tap("UISystemPopup/btnOK");
  driver->Until([] { return SceneManager::GetSceneName() == SceneManager::TITLE; }, "the title");
  EXPECT_TRUE(Finishes().empty());
}

TEST_F(ChampionshipRun, StageFollowsStageAndTheLastOneEndsTheRun) {
  Start({.stage = 2, .course = R"(
    4 |* *                                                                                     * *         |
    2 |        E                   C                                               N       G           E   |
    0 |====================================================================================================|)"});
  // The next background is fixed by hand, so the test knows which name must appear and when.
  GamePlayData::Get().readyChampionShipBgs.at(1) = {"BG3_2", Tables().GetChampionshipMapData("BG3_2")->tileThemes};
  RunTo(40);
  // Column 40 lies between C and N: the stage number has moved on, but the old background is still
  // loaded. Column 86 is just past G, where the zone is over and the new background is in.
  EXPECT_TRUE(Stage().IsCalculateZoneProcessing());
  EXPECT_EQ(Stage().GetChampionShipStageNum(), 3);
  EXPECT_NE(Stage().backgroundManager->GetLoadedMapName(), "BG3_2");
  RunTo(86);
  EXPECT_FALSE(Stage().IsCalculateZoneProcessing());
  EXPECT_EQ(Stage().backgroundManager->GetLoadedMapName(), "BG3_2");

  const ToS_FINISH_GAME finish = AwaitFinish();
  EXPECT_EQ(MapDataManager::Instance()->GetNowSpeed(), Tables().GetChampionshipData("3")->speed);
  EXPECT_TRUE(finish.isClear);
  EXPECT_EQ(finish.playData->ValueOr("STAGE"), 3);
  // The whole text must match: exactly two entries, each a group name and a count above zero.
  EXPECT_THAT(finish.logData->ValueOr("ETC"), testing::MatchesRegex("(G_[A-Za-z0-9_]+:[1-9][0-9]*,){2}"));
}

TEST_F(ChampionshipRun, TenStagesGrowHarderAndLeadIntoTheEleventhWithoutAStall) {
  // The widths of the trigger row below add up to this: 30 + 15 + 35 + 10 + 10. Change them
  // together, or stars and triggers drift apart from stage to stage.
  constexpr int kStageLength = 100;
  std::string stars, triggers;
  for (int stage = 1; stage <= 10; ++stage) {
    stars += fmt::format("{:{}}", "* * o * *", kStageLength);
    // Within each stage E stands at column 30, C at 45, N at 80 and G at 90. The tenth has no G,
    // as the drawn course ends there and the eleventh must come from the maps set below.
    triggers += fmt::format("{:30}{:15}{:35}{:10}{:10}", "", "E", "C", "N", stage < 10 ? "G" : "");
  }
  Start({.course = fmt::format("4 |{}|\n2 |{}|\n0 |{}|", stars, triggers, std::string(stars.size(), '='))});
  // Four entries make up one stage: start, middle and finish map, then the middle group's name.
  GamePlayData::Get().readyChampionShipMaps = {
      Tables().GetChampionshipMapData("BG1_1")->GetShortStartMap(0),
      Tables().GetChampionshipData("11")->GetMiddleMap(0, 0),
      Tables().GetChampionshipMapData("BG1_1")->GetFinishMap(0),
      "G_CALC_A",
  };
  const auto runThrough = [this](int stage) {
    float lastX = 0;
    int standingFrames = 0;
    driver->Until(
        [&] {
          // exchange returns the previous frame's x and stores the new one. From 5.0 to 5.0 counts
          // as a standing frame, from 5.0 to 5.2 does not.
          standingFrames += std::exchange(lastX, Runner().GetX()) >= Runner().GetX();
          return Counters().lastClearChampionShipNum == stage;
        },
        "the next stage's start line", 90);
    EXPECT_EQ(standingFrames, 0) << stage;
    // Each stage passed must have raised one of the two counters by one, so together they equal
    // the stage number.
    EXPECT_EQ(Stage().championShipRedZoneCount + Stage().championShipGlobalSpeedCount, stage);
  };
  // Inactive objects are included, so pooled ones that pile up unseen are counted too.
  const auto objectCount = [] {
    return Stage().GetNode().GetComponentsInChildren<FieldObject>(Search::IncludeInactive).size();
  };

  // Four stages fill the pools; the next four may then hardly add to them.
  runThrough(4);
  const size_t warmCount = objectCount();
  runThrough(8);
  // A faster stage may show an effect or two more at once.
  EXPECT_LE(objectCount(), warmCount + 4);
  runThrough(10);
  EXPECT_EQ(Stage().GetChampionShipStageNum(), 11);
  EXPECT_FLOAT_EQ(Stage().GetGamePlayTimeScale(), 1.2f);
  // The tenth stage's red zone may still be on as the eleventh begins, at the pace it came with; the eleventh's brings
  // the full one.
  driver->Until([] { return Stage().cameraManager->IsRedZoneActivated() && Time::Scale() == 1.2f; },
                "the red zone at the eleventh stage's pace", 20);
}

TEST_F(ChampionshipRun, TheEleventhStageIsLoadedInTheZoneAfterTheNinth) {
  Start({});
  const MapDataManager& map = *MapDataManager::Instance();
  const int loadedEnd = map.GetMapEndIndexX();
  // Does what crossing into a zone does, without running there.
  const auto enterZone = [] {
    Stage().SetNextChampionShipStage(false);
    Stage().StartCalculateZone();
  };
  for (int cleared = 1; cleared <= 8; ++cleared) enterZone();
  EXPECT_EQ(map.GetMapEndIndexX(), loadedEnd);
  enterZone();
  EXPECT_NE(map.FindGoTriggerGameElementData(loadedEnd), nullptr);
  // With the eleventh stage taken out, stages 12 to 25 remain: fourteen, at four entries each.
  EXPECT_EQ(GamePlayData::Get().readyChampionShipMaps.size(), 14u * 4);

  // Twenty-six zones in all would count from stage 1 to 27, but the number stops at 25 and the
  // empty list must do no harm.
  for (int cleared = 10; cleared <= 26; ++cleared) enterZone();
  EXPECT_TRUE(GamePlayData::Get().readyChampionShipMaps.empty());
  EXPECT_EQ(Stage().GetChampionShipStageNum(), 25);
}

TEST_F(ChampionshipRun, APauseStopsTheStageAndIsNoPlayTime) {
  Start({.course = "0 |====|"});
  RunTo(0);
  Stage().PauseGamePlay();
  // One frame lets the pause take hold before the state is recorded.
  driver->Step();
  const auto state = [] { return std::tuple(StageClock::Get().time, Runner().GetX()); };
  const auto paused = state();
  const float playTime = Stage().GetTotalPlayTime();
  driver->Wait(20);
  EXPECT_EQ(state(), paused);
  Play("tap btnContinue");
  RunTo(4);
  // The pause lasted 20 seconds, so a limit of 5 fails if any large part of it counts as play
  // time.
  EXPECT_LE(Stage().GetTotalPlayTime(), playTime + 5);
}

TEST_F(ChampionshipRun, NoTimerOfTheStageEndsAPause) {
  Start({.course = R"(
    2 |                                                            E   |
    0 |================================================================|)"});
  // Pauses with Escape, checks after one frame that the pause held, and resumes, until the given
  // stage time has passed. The assertion leaves just this lambda, so the test goes on after a
  // failure.
  const auto pauseInEveryFrame = [this](float stageSeconds) {
    for (const float end = StageClock::Get().time + stageSeconds; StageClock::Get().time < end;) {
      // The release is posted with the press, so that the next round's press is a new one.
      for (const bool down : {true, false}) Input::Post(KeyEvent{.key = Key::Escape, .down = down});
      driver->Step();
      ASSERT_TRUE(GamePlay::IsPause()) << end - StageClock::Get().time;
      Stage().ResumeGamePlay();
    }
  };
  driver->Until([] { return GameData::Get().logDatas.contains("SS"); }, "the start line");
  // The red zone's grace runs out three seconds after it.
  driver->Wait(2.8f);
  // Covers 2.8 to 3.3 seconds after the start line, with the end of the grace in between.
  pauseInEveryFrame(0.5f);
  driver->Until([] { return Column() > 50 && Runner().IsAir(); }, "the finish leap");
  pauseInEveryFrame(0.6f);
}

TEST_F(ChampionshipRun, TheRelayCharacterRunsOnWithItsOwnAbilitiesAndOneResultCoversBoth) {
  Start({.relay = "C002", .course = kDeadEnd});
  // Read before the relay, since the same field later holds the second character's value.
  const float firstRecovery = Stage().recoverSkillPoint;
  driver->Until([] { return Stage().relayCount == 1; }, "the relay");
  EXPECT_FALSE(Stage().IsGameEndProcessing());
  EXPECT_EQ(Runner().abilityData.GetActiveSkillCode(), "CHAR_SKILL_C002");
  EXPECT_NE(Stage().recoverSkillPoint, firstRecovery);

  const ToS_FINISH_GAME finish = AwaitFinish();
  EXPECT_EQ(Finishes().size(), 1u);
  EXPECT_FALSE(finish.isClear);
  EXPECT_EQ(finish.playData->ValueOr("STAR"), 3);
  EXPECT_THAT(finish.logData->ValueOr("RELAYLOG"), HasSubstr("RELAYCHAR:C002_C1:"));
  // One fall for each of the two characters, in the same log.
  EXPECT_THAT(finish.logData->ValueOr("DEAD"), testing::ContainsRegex("@FALL@.*@FALL@"));
}

TEST_F(ChampionshipRun, CountersReachTheServerUnderTheirKeys) {
  Start({.capsule = "K002", .course = "0 |====|"});
  GamePlayData::Get().eventCoinID = "ACORN";
  // The position in a list gives the number in the key: index 5 of the rides is R006, index 6 is
  // R007, and index 1 of the pets is P002.
  Counters() = {.eventCoinCount = 40,
                .rescuepetCount = {0, 2},
                .rideCount = {0, 0, 0, 0, 0, 2, 3},
                .charskill_count = 4,
                .capSkillCount = 5};
  // The goals follow every ride but the last during the run.
  EXPECT_EQ(Stage().GetMissionValue("RIDE_R006"), 2);
  EXPECT_EQ(Stage().GetMissionValue("RIDE_R007"), 0);
  EXPECT_EQ(Stage().GetMissionValue("ACORN"), 0);
  Stage().StartGameEnd(false, 0);
  driver->Wait(1);

  TextMap<int64_t> sent = Finishes().at(0).playData.value();
  for (const auto [key, value] : {std::pair{"ACORN", 40},
                                  {"PETRESCUE_P002", 2},
                                  {"RIDE_R006", 2},
                                  {"RIDE_R007", 3},
                                  {"CHARSKILL_C001", 4},
                                  {"CAPSKILL_K002", 5}}) {
    EXPECT_EQ(sent.ValueOr(key), value) << key;
  }
}

// A boss stage shares the ending of every run; its damage is sent in the same counters.
TEST_F(ChampionshipRun, AWonBossStageCountsTheBosssWholeRestAsDamageEvenBeyondAnInt) {
  Start({.course = "0 |====|"});
  GamePlayData& play = GamePlayData::Get();
  play.readyPlayMode = PlayMode::kStory;
  play.isBossPlay = true;
  // 2^40 less the 1000 already dealt leaves 1099511626776, far above an int's 2147483647, so the
  // counter must stop at that maximum instead of wrapping.
  play.readyBossMaxHp = int64_t{1} << 40;
  play.readyBossDamagedHp = 1000;
  Stage().StartGameEnd(true, 0);
  EXPECT_EQ(GameData::Get().missionDatas["DAMAGE"], std::numeric_limits<int>::max());
}

TEST_F(ChampionshipRun, TheSameSeedAndTapsGiveTheSameScore) {
  const auto play = [this] {
    Launch();
    SignIn();
    // Seeded after the sign-in and right before the start, so random draws made while signing in
    // cannot shift those of the run.
    Random::Seed(7);
    Start({.level = 30, .course = R"(
      9 |      * * o *                 o * *     |
      4 |* *             * o * *                 |
      0 |========================================|)"});
    JumpAt(1);
    JumpAt(24, 0.1f);
    RunTo(44);
    return std::tuple(Score(), Stage().scoreData.GetTotalGold(), Runner().GetX());
  };
  const auto first = play();
  // Guards against an empty match: two runs that collected nothing would agree as well.
  EXPECT_GT(Counters().starCount_inplay, 3);
  EXPECT_EQ(play(), first);
}

TEST_F(ChampionshipRun, TheModesOfOneStageEndAtItsFinishLine) {
  constexpr char kGroup[] = "G_CALC_A";
  SignIn();
  GameStartManager& launcher = *GameStartManager::Instance();
  const PlaySetting team = GameData::Get().CurPlaySetting();
  const struct {
    std::function<void()> start;
    std::string_view request, menu;
  } modes[] = {
      {[&] { launcher.StartPracticeGame({.id = "PB1", .background = "BG2_1", .tile = 2, .middleMap = kGroup}, team); },
       "FINISH_PRACTICE", "PRACTICECHARACTER"},
      {[&] {
         launcher.StartEpisodeModeGame(
             {.id = "1_1_2", .type = "STORY", .background = "BG1_1", .tile = "1", .middleMapGroup = kGroup}, team);
       },
       "END_EPISODE_STAGE", "EPISODE:CLEAR@1_1_2"},
  };
  // The requests stay unanswered, so that no result screen is needed.
  isServerDown = true;
  for (const auto& [start, request, menu] : modes) {
    start();
    // Replaces the mode's own map after start() and before the next frame, with a finish trigger
    // at column 0, so the run ends within a few columns.
    GamePlayData::Get().readyMapData = BuildCourse("2 |E   |\n0 |====|");
    driver->Until([&] { return Contains(wire.Posts().back().path, request); }, request);
    EXPECT_TRUE(GamePlayData::Get().isEndSuccessed);
    EXPECT_LT(Column(), 10);
    EXPECT_EQ(GameData::Get().targetMenu, menu);
    // Waits for the refused request's popup before the next mode starts.
    driver->Until("UISystemPopup/btnOK");
  }
}

}  // namespace
}  // namespace tambrel
