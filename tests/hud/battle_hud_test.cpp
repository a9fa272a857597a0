/*
 * Runs staged races and checks what the battle HUD tells the player: place, clock, arrows,
 * countdown, points, hearts and metres. Apart from the check of the clock's text, each test begins
 * with StartRace, which fills the party records, and then calls the HUD's methods directly,
 * standing in for messages from the other racers. Play moves time on, and the test then reads
 * labels, visibility and the local racer's party record. Waits within a test add up, so changing
 * one shifts the numbers expected after it. The play sub-mode and the language option are shared
 * state outside the HUD.
 */
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "drive/sight.h"

#include "core/resources/text_data_manager.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "hud/battle_fixture.h"
#include "run/hud/battle/race_clock_text.h"
#include "run/hud/battle/ui_game_battle_hunting.h"
#include "run/hud/battle/ui_game_battle_info.h"
#include "run/hud/battle/ui_game_battle_player_info.h"
#include "run/hud/battle/ui_game_battle_speed_run_rank.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_start.h"
#include "run/hud/ui_player_name.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/stage_constants.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using RaceClockText::Hundredths;
using RaceClockText::WholeSeconds;

// Asks about the whole hierarchy, so a part that is switched on under a hidden parent counts as
// not shown. For a Ref<Node> this overload is chosen over the template, which serves the widgets
// and panels.
bool Shows(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }
template <class Part>
bool Shows(const Ref<Part>& part) {
  return part->IsActiveInHierarchy();
}

TEST(RaceClock, WritesWholeSecondsAndRoundsTheFractionToHundredths) {
  const struct {
    float seconds;
    const char* whole;
    const char* fraction;
  } cases[] = {{12.5f, "12", ".50"},   {3, "3", ".00"},         {83.25f, "83", ".25"},
               {10.57f, "10", ".57"},  {12.567f, "12", ".57"},  {7.004f, "7", ".00"},
               {12.996f, "12", ".99"}, {0.999999f, "0", ".99"}, {0, "0", ".00"}};
  for (const auto& [seconds, whole, fraction] : cases) {
    EXPECT_EQ(WholeSeconds(seconds), whole) << seconds;
    EXPECT_EQ(Hundredths(seconds), fraction) << seconds;
  }
}

TEST_F(BattleTest, TheSpeedRunPanelShowsThePlaceAndTheRaceClock) {
  StartRace("speedrun");
  UIGameBattleInfo& panel = *Battle().uiGameBattleInfo;
  panel.Show();
  ASSERT_TRUE(panel.IsActiveInHierarchy());
  EXPECT_TRUE(Shows(panel.objTime));
  EXPECT_FALSE(Shows(panel.objSurvivor));
  // Places count from 0, so 0 reads "1st" and 3 reads "4th". Giving 1 twice checks that an
  // unchanged place keeps its text, and 7 checks that a place past the last one still reads "4th".
  for (const auto& [rank, text] : {std::pair{1, "2nd"}, {1, "2nd"}, {0, "1st"}, {2, "3rd"}, {3, "4th"}, {7, "4th"}}) {
    panel.RefreshRank(rank);
    EXPECT_EQ(Text(panel.lblRank), text) << rank;
  }

  // Despite its name, GetLeftSec gives the time that has gone by: about 1.3 after this wait. The
  // tolerance of 0.02 is a little more than a sixtieth of a second.
  Play("wait 1.3");
  panel.StopTimer();
  const float clock = panel.GetLeftSec();
  EXPECT_NEAR(clock, 1.3f, 0.02f);
  // Half a second more must not move a stopped clock. The labels are compared with the text of the
  // clock's own value, since where exactly it stopped depends on the frames, and the battle's play
  // time has to be that same value.
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(panel.GetLeftSec(), clock);
  EXPECT_EQ(Text(panel.lblLeftTimeSec), WholeSeconds(clock));
  EXPECT_EQ(Text(panel.lblLeftTimeMilliSec), Hundredths(clock));
  EXPECT_FLOAT_EQ(Battle().GetPlayTime(), clock);
}

TEST_F(BattleTest, SpeedRunTagsFollowTheOthersAndArrowsTellThePlacesOutOfSight) {
  StartRace("speedrun");
  UIGamePlayBattle& battle = Battle();
  ASSERT_EQ(battle.playerNames.size(), 4u);
  ASSERT_EQ(battle.playerRanksFront.size(), 3u);
  ASSERT_EQ(battle.playerRanksBack.size(), 3u);
  // One racer close enough to be seen, and one out of sight on either side, so that each direction
  // has exactly one arrow to show.
  AddRacer(1, 12);
  AddRacer(2, 90);
  AddRacer(3, -80);
  for (int index = 1; index < 4; ++index) battle.playerNames[index]->Show();
  battle.uiGameBattleInfo->Show();
  // Past the start banner.
  Play("wait 2.5");
  for (int index = 1; index < 4; ++index) {
    EXPECT_TRUE(Shows(battle.playerNames[index])) << index;
    EXPECT_EQ(battle.playerNames[index]->GetNode().FindDescendant("lblPlayerName")->GetComponent<Label>()->PlainText(),
              kNames[index - 1]);
  }
  // Tags 1 to 3 were shown above. The local runner's own, at index 0, was not and has to stay
  // hidden.
  EXPECT_FALSE(Shows(battle.playerNames[0]));

  // The second racer leads out of sight ahead and the third trails out of sight behind.
  battle.RefreshRank({2, 1, 0, 3});
  // The list given to RefreshRank is indexed by racer, with the local one first, and holds places
  // from 0. {2, 1, 0, 3} puts the local runner third, the racer 12 ahead second, the one 90 ahead
  // first and the one 80 behind last.
  EXPECT_EQ(Text(battle.uiGameBattleInfo->lblRank), "3rd");
  // Gives the visible arrows in list order, each with its place and the height of its body, so one
  // comparison covers number, text and layout.
  const auto shown = [](const std::vector<Ref<UIGameBattleSpeedRunRank>>& arrows) {
    std::vector<std::pair<std::string, float>> seen;
    for (const auto& arrow : arrows) {
      if (Shows(arrow)) seen.emplace_back(arrow->lblRank->PlainText(), arrow->body->LocalPosition().y);
    }
    return seen;
  };
  using Seen = std::vector<std::pair<std::string, float>>;
  // Second place is ahead too, but in sight, so only first place gets an arrow. A single arrow
  // sits at height 0.
  EXPECT_EQ(shown(battle.playerRanksFront), (Seen{{"1", 0}}));
  EXPECT_EQ(shown(battle.playerRanksBack), (Seen{{"4", 0}}));
  kHudShots.Take(*driver, "battle_speedrun");

  // Refresh takes an arrow's index and how many arrows its side has. Front arrows number from
  // first place; back arrows end at the last of four, so with two of them index 0 reads 4 - 2 + 0
  // + 1 = 3. Two arrows stand at 20 and -20, three at 35, 0 and -35. A count of 5, more than the
  // three arrows of a side, shows none.
  const struct {
    int count;
    Seen front, back;
  } layouts[] = {{2, {{"1", 20}, {"2", -20}}, {{"3", 20}, {"4", -20}}},
                 {3, {{"1", 35}, {"2", 0}, {"3", -35}}, {{"2", 35}, {"3", 0}, {"4", -35}}},
                 {5, {}, {}}};
  for (const auto& [count, front, back] : layouts) {
    // All three arrows of a side are refreshed whatever the count, so the third one has to hide
    // itself when the count is 2.
    for (int i = 0; i < 3; ++i) {
      battle.playerRanksFront[i]->Refresh(i, count);
      battle.playerRanksBack[i]->Refresh(i, count);
    }
    EXPECT_EQ(shown(battle.playerRanksFront), front) << count;
    EXPECT_EQ(shown(battle.playerRanksBack), back) << count;
  }

  // Alone in the list, nobody is out of sight.
  battle.RefreshRank({0});
  EXPECT_TRUE(shown(battle.playerRanksFront).empty());
  EXPECT_TRUE(shown(battle.playerRanksBack).empty());
  battle.HidePlayerName(2);
  EXPECT_FALSE(Shows(battle.playerNames[2]));
}

TEST_F(BattleTest, ASmallerRoomsArrowsNameOnlyThePlacesItHas) {
  StartRace("speedrun");
  UIGamePlayBattle& battle = Battle();
  // All three racers join once, and each room below moves only those it uses. The others stay in
  // the stage but are left out of the rank list, so the HUD has to take the room's size from the
  // list.
  for (int index = 1; index < 4; ++index) AddRacer(index, 0);
  Play("wait 2.5");
  using Seen = std::vector<std::pair<std::string, float>>;
  const auto shown = [](const std::vector<Ref<UIGameBattleSpeedRunRank>>& arrows) {
    Seen seen;
    for (const auto& arrow : arrows) {
      if (arrow->IsActiveInHierarchy()) seen.emplace_back(arrow->lblRank->PlainText(), arrow->body->LocalPosition().y);
    }
    return seen;
  };
  // Where the other racers of the room stand from the local one; the rank list holds the local one and them.
  const struct {
    std::vector<float> others;
    Seen front, back;
  } rooms[] = {{{-80}, {}, {{"2", 0}}},
               {{90}, {{"1", 0}}, {}},
               {{-80, -90}, {}, {{"2", 20}, {"3", -20}}},
               {{90, -80}, {{"1", 0}}, {{"3", 0}}},
               {{90, 95}, {{"1", 20}, {"2", -20}}, {}},
               {{90, -80, -90}, {{"1", 0}}, {{"3", 20}, {"4", -20}}}};
  for (const auto& [others, front, back] : rooms) {
    Player& local = Runner();
    std::vector<float> xs{local.GetX()};
    for (int i = 0; i < std::ssize(others); ++i) {
      // The local runner is players[0], so the room's first other racer is players[1].
      Player& racer = *Stage().players[i + 1];
      racer.SetX(local.GetX() + others[i]);
      // No frame runs before RefreshRank, so the new position is rendered by hand, as AddRacer
      // does.
      racer.RenderPos();
      xs.push_back(racer.GetX());
    }
    // A racer's place is the number of racers strictly farther ahead. With others at 90, -80 and
    // -90 the list is {1, 0, 2, 3}: one arrow ahead reading "1", and two behind reading "3" and
    // "4".
    std::vector<int> ranks;
    for (const float x : xs)
      ranks.push_back(static_cast<int>(std::ranges::count_if(xs, [x](float o) { return o > x; })));
    battle.RefreshRank(ranks);
    EXPECT_EQ(shown(battle.playerRanksFront), front) << others.size() + 1 << " racers";
    EXPECT_EQ(shown(battle.playerRanksBack), back) << others.size() + 1 << " racers";
  }
}

TEST_F(BattleTest, PastAThirdOfTheStageTheCameraEasesTowardTheLocalRunnersPlace) {
  // The stage needs an end for its distance rate to grow from 0 to 1, which the plain course does
  // not give.
  StartRace("speedrun", Course(380));
  AddRacer(1, 40);
  GamePlay& run = Stage();
  // As when the room's countdown is over.
  run.isGameStarted = true;
  const auto offsetX = [] { return GameCameraManager::Instance()->GetCameraTechOffsetX(); };
  // Second all along, but the camera takes no notice before a third of the stage.
  driver->Until([&] { return run.GetStageDistanceRate(0) > 0.3f; }, "a third of the stage", 60);
  EXPECT_EQ(Battle().uiGameBattleInfo->lblRank->PlainText(), "2nd");
  // The panel already reads "2nd", while the place that the camera goes by is still 0. The two are
  // kept apart until the runner is far enough along.
  EXPECT_EQ(run.GetLastPlayerRank(), 0);
  driver->Until([&] { return run.GetLastPlayerRank() == 1; }, "the camera to follow the place", 10);
  const float rate = run.GetStageDistanceRate(0);
  EXPECT_GT(rate, 0.35f);
  EXPECT_LT(rate, 0.38f);
  const float from = offsetX();
  // The goal is the place's offset scaled by how far along the stage the runner was when the
  // camera took up the place, so `rate` is read right after that and kept.
  const float to = PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES[1] * rate;
  Play("wait 0.5");
  // Half a second in, the offset must have left its start and still be short of its goal, which
  // rules out a jump as well as no movement.
  EXPECT_GT(std::abs(offsetX() - from), 0.05f);
  EXPECT_GT(std::abs(offsetX() - to), 0.05f) << "halfway";
  // With the half second above, the waits come to 2.1 - rate seconds, so a later change of place
  // is given less time to finish: at a rate of 0.36, 1.74 seconds. The offset must have arrived by
  // then.
  Play("wait " + std::to_string(1.6f - rate));
  EXPECT_NEAR(offsetX(), to, 1e-3f);

  // Taking the lead eases it again, toward the first place's offset.
  Player& racer = *run.players[1];
  // Moves the other racer from ahead to 40 behind, which makes the local runner first. The ease
  // that follows is checked against a rate read anew, with the same 2.1 seconds less that rate.
  racer.SetX(Runner().GetX() - 40);
  racer.RenderPos();
  driver->Until([&] { return run.GetLastPlayerRank() == 0; }, "the lead", 1);
  const float leadRate = run.GetStageDistanceRate(0);
  Play("wait " + std::to_string(2.1f - leadRate));
  EXPECT_NEAR(offsetX(), PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES[0] * leadRate, 1e-3f);
}

TEST_F(BattleTest, AnotherRacerHomeCountsSevenSecondsDownToGameOver) {
  StartRace("speedrun");
  UIGameFinish& finish = *Battle().uiGameFinish;
  finish.ShowGameFinishCountDown(7, true);
  Play("wait 0.1");
  EXPECT_TRUE(Shows(finish.objCountDown));
  // The count shows whole seconds left, rounded down: 7 - 0.1 = 6.9 reads "6".
  EXPECT_EQ(Text(finish.lblCountDown), "6");
  EXPECT_EQ(Text(finish.lblCountDownText), TextDataManager::GetText("POPUP_GUILD_BATTLE_END_TEXT"));
  // A second call while the count runs must not start it again. After 2.1 seconds in all, 4.9 are
  // left and the label reads "4"; a new count from 3 could not show that.
  finish.ShowGameFinishCountDown(3, true);
  Play("wait 2");
  EXPECT_EQ(Text(finish.lblCountDown), "4");
  kHudShots.Take(*driver, "battle_countdown");

  // Brings the total to 7.1 seconds, just past the 7. The count gives way to the finish text, the
  // local racer's record says retired and the runner is stopped, but the end of the run is looked
  // for only after a further wait.
  Play("wait 5");
  EXPECT_EQ(Text(finish.lblFinish), "GAME OVER");
  EXPECT_TRUE(Shows(finish.objFinish));
  EXPECT_FALSE(Shows(finish.objCountDown));
  EXPECT_EQ(Own().state, PLAYER_STATE::PLAYER_STATE_RETIRE);
  EXPECT_TRUE(Runner().IsHitStopTrigger());
  kHudShots.Take(*driver, "battle_game_over");
  Play("wait 1.6");
  EXPECT_FALSE(Shows(Battle().uiGameBattleInfo));
  EXPECT_TRUE(Stage().IsGameEndProcessing());
}

// The race's banners say their words as they stand in every language: its start, and the game over that the finish
// banner goes on showing.
TEST_F(BattleTest, TheRacesBannersSayTheirOwnWords) {
  StartRace("speedrun");
  // Japanese, unless the shots name their language.
  if (!std::getenv("TAMBREL_HUD_LANGUAGE")) GameOptions::SetLanguageOption(0);
  UIGamePlayBattle& battle = Battle();
  battle.uiGameStart->Open();
  EXPECT_EQ(Text(battle.uiGameStart->GetNode().FindDescendant("lblStart")->GetComponent<Label>()), "BATTLE START");
  Play("wait 0.5");
  kHudShots.Take(*driver, "battle_start_banner");

  UIGameFinish& finish = *battle.uiGameFinish;
  finish.ShowGameFinishCountDown(1, true);
  Play("wait 1.2");
  EXPECT_EQ(Text(finish.lblFinish), "GAME OVER");
  driver->Until([] { return Stage().IsGameEndProcessing(); }, "the run's end", 3);
  Play("wait 0.3");
  // Read once more after the run's end has begun, since the same label must not take on other
  // words then.
  EXPECT_EQ(Text(finish.lblFinish), "GAME OVER");
  kHudShots.Take(*driver, "battle_game_over_banner");
}

TEST_F(BattleTest, AGoalReachedStopsTheCountWhereItStands) {
  StartRace("speedrun");
  UIGameFinish& finish = *Battle().uiGameFinish;
  finish.ShowGameFinishCountDown(7, true);
  Play("wait 2.5");
  finish.StopCountDown();
  // The count was stopped at 7 - 2.5 = 4.5, so it reads "4". This wait goes well past the moment
  // it would have run out, to show that neither the label nor the racer's state changes any more.
  Play("wait 6");
  EXPECT_EQ(Text(finish.lblCountDown), "4");
  EXPECT_TRUE(Shows(finish.objCountDown));
  EXPECT_EQ(Own().state, PLAYER_STATE::PLAYER_STATE_PLAY);
  EXPECT_FALSE(Stage().IsGameEndProcessing());
}

TEST_F(BattleTest, AHunterWhoJumpsInTimeIsCheckedOnlyOnce) {
  StartRace("hunting");
  UIGameFinish& finish = *Battle().uiGameFinish;
  ASSERT_EQ(Runner().GetLastJumpTime(), 0);
  finish.StartJumpCheckPlayerProcess();
  Play("wait 0.1");
  // The check counts down from five: 0.1 seconds in, it reads "4". The jump comes at 3 seconds,
  // and the wait after it reaches 6, past the end of the count.
  EXPECT_EQ(Text(finish.lblCountDown), "4");
  Play("wait 2.9");
  Jump();
  Play("wait 3");
  EXPECT_FALSE(finish.IsActiveSelf());
  EXPECT_FALSE(Runner().IsDying());
  // Starting the check a second time has to leave the panel closed at once, so nothing is waited
  // for in between.
  finish.StartJumpCheckPlayerProcess();
  EXPECT_FALSE(finish.IsActiveSelf());
}

TEST_F(BattleTest, HuntingPointsFollowTheirTablesAndRiseFromTheKill) {
  StartRace("hunting");
  EXPECT_EQ(Battle().uiGameBattleInfo, nullptr);
  // The sub-mode picks the rules. In the plain mode an unknown or empty code is worth 0. In
  // Boomerang an empty code is worth 5, and MONS_1_1 gives 10 with the bullet flag but 5 without
  // it.
  const struct {
    const char* subMode;
    const char* code;
    bool big, ride, bullet;
    int points;
  } cases[] = {{"", "MONS_4_1", true, true, false, 8},
               {"", "PCO_2", true, false, false, -6},
               {"", "MONS_1_1", false, false, true, 1},
               {"", "NOPE", true, true, false, 0},
               {"", "", false, false, false, 0},
               {"", "GOLD_2_1", false, true, false, 10},
               {"Boomerang", "DAMAGE", false, false, true, -40},
               {"Boomerang", "MONS_1_1", true, true, true, 10},
               {"Boomerang", "MONS_1_1", true, true, false, 5},
               {"Boomerang", "", false, false, false, 5},
               {"Boomerang", "MONS_5_1", false, false, false, -5},
               {"Boomerang", "BOOMERANG", false, false, false, 10}};
  for (const auto& [subMode, code, big, ride, bullet, points] : cases) {
    GamePlayData::Get().readySubPlayMode = subMode;
    EXPECT_EQ(UIGamePlayBattle::GetHuntingPoint(code, big, ride, bullet), points) << subMode << " " << code;
  }
  // The sub-mode lives in GamePlayData, not in the HUD, and the kills below are counted by the
  // plain rules, so it has to be put back.
  GamePlayData::Get().readySubPlayMode = "";

  UIGamePlayBattle& battle = Battle();
  UIGameBattleHunting& panel = *battle.uiGameBattleHunting;
  ASSERT_TRUE(panel.IsActiveInHierarchy());
  const Vec3 kill = Runner().GetNode().WorldPosition() + Vec3(8, 3, 0);
  battle.AddHuntingPoint("MONS_4_1", true, false, true, false, kill);
  EXPECT_EQ(Own().point, 8);
  EXPECT_EQ(Text(panel.lblHuntingCount), "8");
  battle.AddHuntingPoint("GOLD_1_1", false, true, false, false, kill + Vec3(4, 4, 0));
  // Short enough to catch the total while it is still swollen by the new points. The pop-ups come
  // in the order of the calls, so the second is the gold's.
  Play("wait 0.06");
  EXPECT_GT(panel.lblHuntingCount->GetNode().LocalScale().x, 1.3f);
  const auto popUps = FindVisible("UIGameBattleHuntingPoint/lblHuntingPoint");
  ASSERT_EQ(popUps.size(), 2u);
  const Label& gold = *popUps[1]->GetComponent<Label>();
  EXPECT_EQ(gold.PlainText(), "+5");
  EXPECT_EQ(gold.fontSize, 30);
  EXPECT_EQ(gold.color, Util::HexToColor("F7D02E"));
  EXPECT_EQ(popUps[0]->GetComponent<Label>()->fontSize, 50);
  // Down by the runner, where the kill was, far below the total.
  const Vec2 risen = ScreenAreaOf("UIGameBattleHuntingPoint/lblHuntingPoint").Center();
  EXPECT_LT(risen.x, Screen::Size().x / 2);
  EXPECT_GT(std::abs(risen.y - ScreenAreaOf("UIGameBattleHunting/lblHuntingCount").Center().y), Screen::Size().y / 3);

  // A loss pulses red and never takes the total below 0.
  for (int i = 0; i < 6; ++i) battle.AddHuntingPoint("PCO_2", false, false, false, false, kill);
  EXPECT_EQ(Own().point, 0);
  EXPECT_EQ(Text(panel.lblHuntingCount), "0");
  EXPECT_EQ(panel.lblHuntingCount->gradientTop, Util::HexToColor("f40000"));
  Play("wait 1");
  EXPECT_EQ(panel.lblHuntingCount->gradientTop, Util::HexToColor("ffffff"));
  EXPECT_TRUE(FindVisible("UIGameBattleHuntingPoint/lblHuntingPoint").empty());

  // Names tie the opponents' panels to their ids, which RefreshPoint goes by. The panels leave out
  // the local racer, so kOthers[1] is playerInfoList[1]. An id that no panel carries changes
  // nothing.
  for (int index = 1; index < 4; ++index) battle.SetPlayerName(index, kOthers[index - 1], kNames[index - 1], "N");
  battle.RefreshPoint(kOthers[1], 42);
  battle.RefreshPoint("nobody", 7);
  EXPECT_EQ(Text(battle.playerInfoList[1]->lblHuntingPoint), "42");
  EXPECT_EQ(Text(battle.playerInfoList[0]->lblHuntingPoint), "0");
  EXPECT_EQ(Text(battle.playerInfoList[2]->lblUserNickName), kNames[2]);
  Play("wait 1.5");
  battle.AddHuntingPoint("PCO_3", true, true, false, false, Runner().GetNode().WorldPosition() + Vec3(8, 3, 0));
  Play("wait 0.2");
  kHudShots.Take(*driver, "battle_hunting");
}

TEST_F(BattleTest, SurvivorHitsDimHeartsHereAndOnTheOpponentsPanels) {
  StartRace("survivor", Course(380));
  UIGamePlayBattle& battle = Battle();
  UIGameBattleInfo& panel = *battle.uiGameBattleInfo;
  panel.Show();
  Play("wait 0.4");
  EXPECT_TRUE(Shows(panel.objSurvivor));
  EXPECT_FALSE(Shows(panel.objTime));
  EXPECT_EQ(Text(panel.lblMeter), "m");
  const Color lost = Util::HexToColor(UIGameBattleInfo::HEART_COLOR);
  // Despite its name, this takes a point away: the record goes from the 3 that StartRace gave to
  // 2. Heart 2 dims first, then heart 1.
  battle.AddHeartPoint();
  EXPECT_EQ(Own().point, 2);
  EXPECT_EQ(panel.sprHeart2->color, lost);
  EXPECT_NE(panel.sprHeart1->color, lost);
  battle.AddHeartPoint();
  EXPECT_EQ(panel.sprHeart1->color, lost);

  // Four names are given, but only three panels exist, because index 0 is the local racer, who has
  // none among the opponents.
  for (int index = 0; index < 4; ++index) {
    battle.SetPlayerName(index, index ? kOthers[index - 1] : WebServer::Instance()->UserID(),
                         index ? kNames[index - 1] : "Me", "N");
  }
  ASSERT_EQ(battle.playerInfoList.size(), 3u);
  UIGameBattlePlayerInfo& second = *battle.playerInfoList[0];
  EXPECT_EQ(second.GetUserID(), kOthers[0]);
  battle.RefreshHeart(kOthers[0]);
  EXPECT_FALSE(Shows(second.objHeart2));
  EXPECT_TRUE(Shows(second.objHeart1));
  // The first hit hid heart 2. Two more must leave heart 1 hidden as well. The middle opponent,
  // who is never hit, keeps both hearts to the end.
  battle.RefreshHeart(kOthers[0]);
  battle.RefreshHeart(kOthers[0]);
  EXPECT_FALSE(Shows(second.objHeart1));
  battle.RefreshDie(kOthers[2]);
  EXPECT_TRUE(Shows(battle.playerInfoList[2]->objGameOver));
  EXPECT_FALSE(Shows(battle.playerInfoList[2]->objSurvivor));
  EXPECT_TRUE(Shows(battle.playerInfoList[1]->objHeart2));
  Play("wait 2.5");
  kHudShots.Take(*driver, "battle_survivor");
}

// A room of two: the go signal opens all three opponents' panels, and the one opponent's carries its name.
TEST_F(BattleTest, TheGoSignalOpensEveryOpponentsPanel) {
  StartRace("survivor", Course(380));
  UIGamePlayBattle& battle = Battle();
  // Only these two names make it a room of two, since the party records still hold four racers.
  battle.SetPlayerName(0, WebServer::Instance()->UserID(), "Me", "N");
  battle.SetPlayerName(1, kOthers[0], kNames[0], "N");
  Play("wait 0.5");
  ASSERT_EQ(battle.playerInfoList.size(), 3u);
  EXPECT_TRUE(battle.playerInfoList[0]->IsActiveInHierarchy());
  EXPECT_EQ(Text(battle.playerInfoList[0]->lblUserNickName), kNames[0]);
  EXPECT_TRUE(battle.playerInfoList[1]->IsActiveInHierarchy());
  EXPECT_TRUE(battle.playerInfoList[2]->IsActiveInHierarchy());
  kHudShots.Take(*driver, "battle_survivor_two");
}

TEST_F(BattleTest, TheSurvivorsMetreEndsAtAThousandAndStaysThere) {
  // The metre runs to 1000 over the whole stage, whatever its length: here the end is 200 columns
  // in.
  StartRace("survivor", Course(200));
  UIGameBattleInfo& panel = *Battle().uiGameBattleInfo;
  panel.Show();
  const auto metres = [&] { return std::stoi(Text(panel.lblPlayerMeter)); };
  // Behind the start line, where the stage has not begun, the metre reads below 0.
  Play("wait 0.2");
  ASSERT_LT(Stage().GetStageDistanceRate(0), -0.001f);
  EXPECT_EQ(Text(panel.lblPlayerMeter).substr(0, 1), "-");
  int highest = 0;
  // The metre is read each time the condition is tried, so a value above 1000 would be caught on
  // the way and not only after the end. The label has to hold a number throughout, as std::stoi
  // throws on anything else.
  driver->Until(
      [&] {
        highest = std::max(highest, metres());
        return Stage().GetStageDistanceRate(0) >= 1;
      },
      "the end of the stage", 60);
  Play("wait 1");
  EXPECT_EQ(Text(panel.lblPlayerMeter), "1000");
  EXPECT_LE(highest, 1000);
}

}  // namespace
}  // namespace tambrel
