/*
 * Drives a runner over flat land one fixed frame at a time and checks how hurdles score, hurt,
 * carry, stop or throw it. The fixture builds a stage per test, Place asks the object manager for
 * a hurdle a given distance ahead, and Step, Run and RunUntil move time on. Step sets the stage
 * clock first and then refreshes runner, field and camera by hand, so results depend on frame
 * counts and not on real time. Outcomes are read from the shared score data and counters, the
 * runner's power and position, and the hurdle's own action step.
 */
#include "run/objects/hurdle.h"

#include <functional>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/templates/templates.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/element_options.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "support/essentials.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// Durations are turned into whole steps of this length, so Run(0.5f) is 30 steps and Run(1.55f) is
// 93.
constexpr float kFrame = 1.0f / 60;
// The runner's Y when it stands on the bare land built below. Heights passed to Place are
// absolute, so tests add this where they mean a height above the land.
constexpr float kGround = 3.8f;

// A runner on flat land with the real pools, stepped by the test. Hurdles are placed by their distance ahead of it.
class HurdleTest : public EssentialsTest {
 protected:
  // BuildStage has to come first, because it fills in play, field and runner, which the lines
  // after it use.
  void SetUp() override {
    EssentialsTest::SetUp();
    SignInSamplePlayer();
    BuildStage();
    runner->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation("C001_C1"));
    runner->Init();
    runner->SetControllPlayer();
    // IsHurt compares with this 500. A test that goes on after a hit has to put the power back
    // itself.
    runner->SetMaxPower(500);
    runner->SetPower(500);
    // Until the protection that a runner starts with has worn off.
    Run(1.5f);
    runner->SetOpeningToRunStatus();
    Run(0.5f);
  }

  // Makes the scene from its template before asking for the shared instances in it. The play
  // component is then disabled, because Step makes the refresh calls itself and the frames must
  // come from there alone.
  void BuildStage() {
    Templates::Instantiate("Scenes/GamePlay");
    play = GamePlay::Instance();
    play->SetEnabled(false);
    UIGamePlayBase::Instance()->GetNode().DestroyNow();
    field = GameObjectManager::Instance();
    runner = play->players.at(0);
    play->audioManager->LoadAudioData(
        ResourceManager::Instance()->GetDownloadAudioList(ResourceManager::DownloadAudio::GamePlay));
    play->audioManager->Init();
    play->cameraManager->Init();
    play->cameraManager->SetLimitRangeLock(false);
    play->cameraManager->SetCameraSize(CAMERA_DEFAULT_SIZE, 0);
    play->cameraManager->SetCameraTechOffset(CAMERA_OFFSET_X, 0, 0);
    play->backgroundManager->Init(true, "BG1_1");

    // The first field has no comma and the loop adds 400 more with one, which gives 401 equal
    // fields of land and no empty entry at either end.
    std::string land = "0:1";
    for (int i = 0; i < 400; ++i) land += ",0:1";
    GamePlayData::Get().readyMapData = std::make_shared<GameMapData>();
    GamePlayData::Get().readyMapData->AddMap("THEME:0", land, "");
    MapDataManager::Instance()->LoadMapData();
    // The callback writes to this local by reference, so the function must not return before it
    // has run. The wait also makes sure that Place finds the pools ready.
    bool isReady = false;
    field->InitAsync([&] { isReady = true; });
    driver->Until([&] { return isReady; }, "the pools");
  }

  // Snaps the wished distance to the start of a tile, so the hurdle can stand up to a tile nearer
  // than asked. Tests that need its exact place read GetX from the result. The extra 0.01 keeps
  // the position just inside the tile, where rounding cannot push it into the one before.
  Ref<Hurdle> Place(std::string_view code, float ahead, float y, std::string_view optionText = "") {
    const OptionDictionary given = ParseElementOptions(optionText);
    const float x = static_cast<float>(FieldObject::TileOf(runner->GetX() + ahead)) * FieldObject::kTileSize + 0.01f;
    const std::string name = std::to_string(++placed);
    if (code == "RNG") return field->SetNewRingHurdle(name, x, y, given);
    if (code == "MACE") return field->SetNewMaceHurdle(name, x, y, given);
    if (code == "REDZONE") return field->SetNewSurvivalRedZone(name, x, y, given);
    // The suffix takes both FB and RFB, as the next line takes IB and RIB. BB ends in neither and
    // falls through to the general call at the end.
    if (code.ends_with("FB") || code == "CANDYBALL") return field->SetNewFireball(code, name, x, y, given);
    if (code.ends_with("IB")) return field->SetNewIceball(code, name, x, y, given);
    if (code == "SB") return field->SetNewSquidball(code, name, x, y, given);
    return field->SetNewHurdle(code, name, x, y, given);
  }

  // The clock moves before anything is refreshed, so that the whole frame works with one delta.
  // The runner goes before the field and camera, since the map is drawn ahead of its new index and
  // the elements are tested against its new position.
  void Step() {
    StageClock::Get().deltaTime = kFrame;
    StageClock::Get().time += kFrame;
    runner->Refresh();
    field->DrawMap(runner->GetIndexX() + MAP_PREDRAW_NORMAL);
    field->RefreshAllElements(*runner);
    // The field leaves it alone outside a race.
    if (const Ref<Hurdle> zone = field->GetSurvivalRedZone()) zone->Refresh(*runner);
    play->RefreshCameraPos();
    driver->Step();
  }
  // Rounds instead of truncating, because a quotient such as 0.7 / kFrame may come out just under
  // 42 and would lose a frame.
  void Run(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Step();
  }
  // Tests the condition before each step, so it takes no step if the condition already holds. It
  // is evaluated once more for the result, which also covers the last step, so a condition must
  // not have side effects. The default of 4 seconds allows 240 steps.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 4) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
    return condition();
  }
  // Succeeds at once for a runner that is on the ground, so it has to be in the air before the
  // call, by DropFrom or a jump.
  bool RunToLanding() {
    return RunUntil([&] { return !runner->IsAir(); });
  }
  // Lets it fall from that height.
  void DropFrom(float y) {
    // The height goes first, since the two calls after it take none of their own.
    runner->SetY(y);
    runner->DropDown();
    runner->ChangeJumpTopPosY();
  }
  double Score() const { return play->scoreData.GetBaseScore(); }
  bool IsHurt() const { return runner->GetPower() < 500; }

  Ref<GamePlay> play;
  Ref<GameObjectManager> field;
  Ref<Player> runner;
  // Gives each hurdle of a test its own name. GoogleTest makes a new fixture for every test, so
  // the count starts over each time.
  int placed = 0;
};

// The loop holds no expectation of its own: what it asks is that each code can be set up,
// refreshed for twelve frames and killed under each theme. Height 60 keeps the hurdles far above
// the runner, so none of them is touched.
TEST_F(HurdleTest, EveryCodeFindsItsArtAlsoWhenReused) {
  const std::pair<const char*, const char*> cases[] = {{"SL_1", "HEAD#Y"},
                                                       {"SL_3", "HEAD#Y"},
                                                       {"SL_4", ""},
                                                       {"SL_5", ""},
                                                       {"SL_6", ""},
                                                       {"SL_7", ""},
                                                       {"SL_8", ""},
                                                       {"SL_9", ""},
                                                       {"RL_1", "HEAD#Y;LNUM#19"},
                                                       {"RL_6", ""},
                                                       {"AL", ""},
                                                       {"DL", "DECO#Y"},
                                                       {"ICEROAD", ""},
                                                       {"STONE", ""},
                                                       {"PONG", ""},
                                                       {"BB", ""},
                                                       {"BB", "DY#120"},
                                                       {"MC", ""},
                                                       {"LAUNCHER", ""},
                                                       {"MACE", ""},
                                                       {"BLOCK", "INOBJECT#RUBY;VAL#UP;BLOCKCOLOR#O"},
                                                       {"BLOCK", "INOBJECT#COIN4;VAL#DOWN;CRASHABLE#Y"},
                                                       {"STK", ""},
                                                       {"STK", "DIR#D;THM#1"},
                                                       {"STK", "THR#Y;THM#0;G#0"},
                                                       {"CANDYSTK", "DIR#U"},
                                                       {"CANDYSTK", "THR#Y;THM#1;G#0"},
                                                       {"RNG", ""},
                                                       {"RNG", "GRD#6"},
                                                       {"RNG", "GRD#7"},
                                                       {"FB", ""},
                                                       {"IB", ""},
                                                       {"SB", ""},
                                                       {"RFB", ""},
                                                       {"RIB", ""},
                                                       {"CANDYBALL", ""},
                                                       {"SL_2", ""}};
  for (const int theme : {-1, 15}) {
    // Set before Place, because the hurdles are made under the theme that is current then.
    Land::SpecialLandTheme() = theme;
    std::vector<Ref<Hurdle>> hurdles;
    for (const auto& [code, optionText] : cases) hurdles.push_back(Place(code, 20, 60, optionText));
    Run(0.2f);
    for (const Ref<Hurdle>& hurdle : hurdles) hurdle->Die();
    // Gives the field one refresh after the deaths, before the next theme asks for the same codes
    // again.
    Step();
  }
  Land::SpecialLandTheme() = 19;
  for (const char* optionText : {"", "THR#Y", "THR#Y;THM#1"}) {
    Place("STK", 20, 60, optionText);
    Place("CANDYSTK", 20, 60, optionText);
  }
  // Under this theme the code FB yields a hurdle of another type, so code and type must not be
  // taken for the same thing.
  EXPECT_EQ(Place("FB", 20, 60)->GetHurdleType(), Hurdle::TYPE::SQUIDBALL);
}

// Score and count run on through the test. The first ring pays 1000; the second, at height 7 above
// ground, leaves both as they were and does no harm. The third hangs at that same height and
// differs just in its GRD value, yet it hurts.
TEST_F(HurdleTest, ARingScoresUnlessItsRimIsClipped) {
  Place("RNG", 10, kGround + 3, "GRD#3");
  Run(0.7f);
  EXPECT_EQ(Score(), 1000);
  Place("RNG", 10, kGround + 7, "GRD#3");
  Run(0.7f);
  EXPECT_EQ(Score(), 1000);
  EXPECT_EQ(play->counters.ringCount_inplay, 1);
  EXPECT_FALSE(IsHurt());
  Place("RNG", 10, kGround + 7, "GRD#6");
  Run(0.7f);
  EXPECT_TRUE(IsHurt());
}

// A hit costs 50. After the first one the runner goes on for 2 more seconds, and 450 shows that
// the same danger did not strike again, which would have left 400 or less.
TEST_F(HurdleTest, DangersHurtOnce) {
  struct Case {
    const char* code;
    float ahead;
    float y;
  };
  // RFB is placed level with the runner because it comes from behind after a warning, while FB and
  // IB start 100 units ahead.
  for (const auto& [code, ahead, y] :
       {Case{"STK", 20, 3.2f}, {"FB", 100, 6}, {"IB", 100, 6}, {"RFB", 0, 6}, {"MACE", 70, 13}}) {
    SCOPED_TRACE(code);
    runner->SetPower(500);
    Place(code, ahead, y);
    EXPECT_TRUE(RunUntil([&] { return IsHurt(); }, 5));
    Run(2);
    EXPECT_EQ(runner->GetPower(), 450);
    // Ends what a hit may have started, such as the effect of the ice ball, so that the next case
    // begins with a runner in its normal state.
    runner->StopDebuffSkills();
  }
}

// Each of the three pays 500, so the totals read 500, 1000 and 1500. The second ball flies at
// height 20, far above the running runner, and pays all the same once it is candy.
TEST_F(HurdleTest, CandyAndBubblesScoreInsteadOfHurting) {
  Place("CANDYBALL", 100, 6);
  Run(2.5f);
  EXPECT_EQ(Score(), 500);
  Place("FB", 100, 20)->CandyChange();
  Run(1.5f);
  EXPECT_EQ(Score(), 1000);

  const Ref<Hurdle> ball = Place("FB", 0, 6);
  ball->BubbleChange(true);
  Run(0.1f);
  EXPECT_EQ(Score(), 1500);
  EXPECT_EQ(play->counters.goldBubbleCount, 1);
  EXPECT_FALSE(IsHurt());
  // A ball placed afterwards must not come out as a bubble, even if it is the object that was one
  // a moment ago.
  EXPECT_FALSE(Place("FB", 100, 20)->IsBubbleChanged());
}

// Caught during its warning, a ball from behind stays a bubble.
TEST_F(HurdleTest, ABallFromBehindCaughtInABubbleStaysOne) {
  const Ref<Hurdle> ball = Place("RFB", 0, 20);
  // Step 2 is the warning. The test stops if it is not reached, since a change at another step
  // would prove nothing about this one.
  ASSERT_TRUE(RunUntil([&] { return ball->GetActionStep() == 2; }));
  ball->BubbleChange(false);
  // Leaves time for the warning to run out, after which the body of the ball must still be hidden.
  Run(1.5f);
  EXPECT_TRUE(ball->IsBubbleChanged());
  EXPECT_FALSE(ball->GetNode().FindDescendant("body")->IsActiveSelf());
}

// Each platform stands at 8 and the runner is dropped 0.2 above its expected top. For BLOCK that
// means a fall from 12.2 and a landing at 12. SL_1 and AL take their top from LAND_H, while the
// other three are given no such option.
TEST_F(HurdleTest, AFallingRunnerLandsOnEachPlatformsTop) {
  struct Case {
    const char* code;
    const char* optionText;
    float top;
  };
  for (const auto& [code, optionText, top] : {Case{"SL_1", "LAND_H#3", 3},
                                              {"AL", "LAND_H#2.2", 2.2f},
                                              {"ICEROAD", "", 2.19f},
                                              {"STONE", "", 7},
                                              {"BLOCK", "", 4}}) {
    SCOPED_TRACE(code);
    const Ref<Hurdle> hurdle = Place(code, 1.6f, 8, std::string("HEAD#Y;LNUM#0;") + optionText);
    DropFrom(8 + top + 0.2f);
    ASSERT_TRUE(RunToLanding());
    EXPECT_EQ(runner->GetLandingOnHurdle(), hurdle);
    EXPECT_NEAR(runner->GetY(), 8 + top, 0.001f);
    // The runner moves on during this second, and a trodden ice road goes beyond its breaking step
    // in the same time.
    Run(1);
    if (hurdle->IsIceRoad()) EXPECT_GT(hurdle->GetActionStep(), Hurdle::kStepIceRoadBreaking);
  }
}

// The ice's top is at 8 + 2.19 = 10.19, so this fall covers about 6.3 before it gets there,
// against 0.2 in the test before. The runner ends on the ground, and the ice has left its ready
// step.
TEST_F(HurdleTest, AHighFallGoesThroughIce) {
  const Ref<Hurdle> ice = Place("ICEROAD", 6, 8, "HEAD#Y");
  DropFrom(16.5f);
  ASSERT_TRUE(RunToLanding());
  EXPECT_FLOAT_EQ(runner->GetY(), kGround);
  EXPECT_NE(ice->GetActionStep(), Hurdle::kStepReady);
}

// The bump shows as the block rising above its own height, and the ruby is out by that moment.
// Asking for the content again must leave the one item.
TEST_F(HurdleTest, ABumpedBlockGivesItsContentOnce) {
  const Ref<Hurdle> block = Place("BLOCK", 2, 11.2f, "HEAD#Y;LNUM#0;INOBJECT#RUBY");
  runner->JumpFirstLeap();
  ASSERT_TRUE(RunUntil([&] { return block->GetY() > 11.2f; }, 0.3f));
  EXPECT_EQ(field->GetActiveItems().size(), 1u);
  block->AquireBlockInSideItem();
  EXPECT_EQ(field->GetActiveItems().size(), 1u);
  Run(0.25f);
  // Compared exactly: the bump has to end on the starting height itself, or repeated bumps would
  // make the block creep. The runner staying below shows that it was stopped and did not pass
  // through.
  EXPECT_EQ(block->GetY(), 11.2f);
  EXPECT_LT(runner->GetY(), 11.2f);
}

// A pooled hurdle is set up again with whatever its last use left behind: here a bump that was cut short.
TEST_F(HurdleTest, ASetUpAgainBlockForgetsAnInterruptedBump) {
  const Ref<Hurdle> block = Place("BLOCK", 2, 11.2f, "HEAD#Y;LNUM#0");
  runner->JumpFirstLeap();
  ASSERT_TRUE(RunUntil([&] { return block->GetY() > 11.2f; }, 0.3f));
  const OptionDictionary options = ParseElementOptions("HEAD#Y;LNUM#0");
  // Called while the block is still raised, and on the object itself, because Place could hand out
  // a different one.
  block->Init("BLOCK", "again", block->GetX(), 11.2f, options);
  ASSERT_TRUE(RunToLanding());
  // The runner has moved on, so the block is put 2 ahead of it again with the same snapping as in
  // Place. A second bump then works just if the interrupted one was forgotten.
  const float x = static_cast<float>(FieldObject::TileOf(runner->GetX() + 2)) * FieldObject::kTileSize + 0.01f;
  block->Init("BLOCK", "again", x, 11.2f, options);
  runner->JumpFirstLeap();
  EXPECT_TRUE(RunUntil([&] { return block->GetY() > 11.2f; }, 0.3f));
}

TEST_F(HurdleTest, AStoneStopsTheRunner) {
  const Ref<Hurdle> stone = Place("STONE", 10, 3.2f, "HEAD#Y;LNUM#0");
  Run(0.5f);
  EXPECT_TRUE(runner->IsApproachedWallHurdle());
  EXPECT_LT(runner->GetX(), stone->GetX());
}

// The two boards cover both ways to a power: DY#0 still throws with 100, and DY#70 throws with
// exactly 70. The runner lands in between, so the second throw starts from a fresh fall.
TEST_F(HurdleTest, BoardsAndDrumsThrowWithTheirPower) {
  Place("BB", 10, 3.2f, "DY#0");
  ASSERT_TRUE(RunUntil([&] { return runner->IsAir(); }));
  EXPECT_EQ(runner->GetLastJumpPower(), 100);
  ASSERT_TRUE(RunToLanding());
  Place("PONG", 4, 8, "DY#70");
  DropFrom(12);
  EXPECT_TRUE(RunUntil([&] { return runner->GetLastJumpPower() == 70; }, 0.5f));
}

// A stake that has landed raises the land by 3.2, from 3.8 to 7, measured 2 units past its X.
// Adding the height twice would give 10.2, and Die has to take it off again.
TEST_F(HurdleTest, AThrownStakeBecomesAStepUntilItIsBroken) {
  const Ref<Hurdle> stake = Place("STK", 30, 10, "THR#Y");
  const MapDataManager& map = *MapDataManager::Instance();
  Run(0.5f);
  EXPECT_FLOAT_EQ(stake->GetY(), kGround);
  EXPECT_FLOAT_EQ(map.GetLandingPosY(stake->GetX() + 2), kGround + 3.2f);
  // Turned to candy, it is ready again, and lands where it lies without raising the land a second time.
  stake->CandyChange();
  Run(0.1f);
  EXPECT_EQ(stake->GetActionStep(), 3);
  EXPECT_FLOAT_EQ(map.GetLandingPosY(stake->GetX() + 2), kGround + 3.2f);
  stake->Die();
  EXPECT_FLOAT_EQ(map.GetLandingPosY(stake->GetX() + 2), kGround);
}

// Path values count 1.6 units each, so TX_1#20 and TY_1#5 lead 32 along and 8 up, from 8 to 16.
// TS_1#1 makes that last a second, and the limit of 1.2 allows a little more. Shortly after, the
// runner is above 18, so it was thrown and not just let go.
TEST_F(HurdleTest, ACloudCarriesTheRunnerAndThrowsItAtTheEnd) {
  const Ref<Hurdle> cloud = Place("MC", 4, 8, "MT#J;TX_0#0;TY_0#0;TX_1#20;TY_1#5;TS_1#1");
  const float startX = cloud->GetX();
  DropFrom(9);
  ASSERT_TRUE(RunUntil([&] { return runner->IsLaunched(); }, 0.5f));
  ASSERT_TRUE(RunUntil([&] { return !runner->IsLaunched(); }, 1.2f));
  EXPECT_NEAR(runner->GetX(), startX + 32, 1);
  EXPECT_NEAR(runner->GetY(), 16, 0.5f);
  Run(0.1f);
  EXPECT_GT(runner->GetY(), 18);
}

// The points lie at 30, 46 and 62, half a second apart. At 1.55 seconds the single path rests at
// 62, the ping-pong path is just past 46 on its way down, and the loop has spent TS_0 on the way
// back to 30 and started again. The last two cover a path of one point and a leg that takes no
// time.
TEST_F(HurdleTest, CloudPathsTurnLoopAndEnd) {
  const std::string points = "TT#I;TIX#-99;TX_0#0;TY_0#0;TX_1#0;TY_1#10;TX_2#0;TY_2#20;TS_0#0.5;TS_1#0.5;TS_2#0.5;";
  const Ref<Hurdle> once = Place("MC", 70, 30, points);
  const Ref<Hurdle> pingPong = Place("MC", 70, 30, points + "MT#P");
  const Ref<Hurdle> loop = Place("MC", 70, 30, points + "MT#L");
  const Ref<Hurdle> onePoint = Place("MC", 70, 30, "TT#I;TIX#-99;TX_0#0;TY_0#1;MT#P");
  const Ref<Hurdle> instant = Place("MC", 70, 30, "TT#I;TIX#-99;TX_0#0;TY_0#0;TX_1#0;TY_1#5;TS_1#0");
  Run(1.55f);
  EXPECT_FLOAT_EQ(once->GetY(), 62);
  EXPECT_NEAR(pingPong->GetY(), 46, 2);
  EXPECT_NEAR(loop->GetY(), 30, 3);
  EXPECT_FLOAT_EQ(onePoint->GetY(), 31.6f);
  EXPECT_FLOAT_EQ(instant->GetY(), 38);
}

// A drifting cloud times its rise by the runner's speed, which may be nothing at all.
TEST_F(HurdleTest, ACloudDriftsAlsoWhileTheRunnerStandsStill) {
  MapDataManager::Instance()->SetNowSpeed(0);
  Run(0.1f);
  // Makes sure the speed really is zero, the case in which a division by it would go wrong.
  ASSERT_EQ(runner->GetNowSpeed(), 0);
  const Ref<Hurdle> cloud = Place("MC", 20, 30, "TT#I;TIX#-99;DX#10;TX_1#20;TY_1#5");
  const float startX = cloud->GetX();
  // Its own speed sets the pace instead: 32 units at 10 a second, to rise 8.
  Run(1);
  // The drift takes 32 / 10 = 3.2 seconds, so the rise is 8 / 3.2 = 2.5 in this one second.
  EXPECT_NEAR(cloud->GetX(), startX + 10, 0.5f);
  EXPECT_NEAR(cloud->GetY(), 32.5f, 0.5f);
}

// While it is held, the runner keeps the launcher's X. The angle starts at 22.5 and gains 0.7 in
// each of the 30 frames, which makes 43.5, and the shot has twice that as its power, 87.
TEST_F(HurdleTest, ALauncherHoldsTheRunnerUntilATap) {
  const Ref<Hurdle> launcher = Place("LAUNCHER", 3, 6.4f);
  ASSERT_TRUE(RunUntil([&] { return runner->IsLaunched(); }, 0.5f));
  Run(0.5f);
  EXPECT_EQ(runner->GetX(), launcher->GetX());
  const float angle = launcher->GetAngle();
  EXPECT_NEAR(angle, 22.5f + 30 * 0.7f, 0.01f);
  runner->FireLauncher();
  EXPECT_FALSE(runner->IsLaunched());
  EXPECT_EQ(runner->GetLastJumpPower(), angle * 2);
}

// Two calls with zeros take the speed from 30 to 40 at once. With 60 and 1 it climbs over a second
// instead, so half a second later it stands midway, at 50.
TEST_F(HurdleTest, TheRedZoneChasesAndKills) {
  const Ref<Hurdle> zone = Place("REDZONE", -40, 8);
  Run(0.2f);
  EXPECT_NEAR(zone->GetMoveDx(), 30, 0.5f);
  zone->SurvivalRedZoneSpeedUP(0, 0);
  zone->SurvivalRedZoneSpeedUP(0, 0);
  EXPECT_EQ(zone->GetMoveDx(), 40);
  zone->SurvivalRedZoneSpeedUP(60, 1);
  Run(0.5f);
  EXPECT_NEAR(zone->GetMoveDx(), 50, 0.5f);
  EXPECT_TRUE(RunUntil([&] { return runner->IsDying(); }));
}

}  // namespace
}  // namespace tambrel
