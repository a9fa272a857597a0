// What the runner meets on a drawn course, with nothing but a finger to steer it.

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_score_point.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/stage/game_object_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// Courses are drawn as text: a legend gives each sign its code and options, and each row begins
// with its height. RunTo and JumpAt take positions in columns of that drawing.
class ItemsInARun : public RunTest {
 protected:
  // Without the character's own bonus for stars.
  static double StarScore() {
    // Takes the factor out of the whole base score, which is right just as long as nothing but
    // stars has paid. With a bonus of 0.1, five stars of 5 give 27.5, and 27.5 / 1.1 is 25 again.
    return Stage().scoreData.GetBaseScore() / (1 + Runner().abilityData.GetStarScoreBonusPercent());
  }
};

TEST_F(ItemsInARun, FiveGroupedStarsPayTwiceUnlessOneIsJumpedOver) {
  Start({.course = R"(
    a = S_1 GR=a
    b = S_1 GR=b
    4 |a a a a a           b b b b         b           |
    0 |================================================|)"});
  RunTo(12);
  EXPECT_NEAR(StarScore(), 25 + 25, 0.01);
  // The first four stars of b stand at columns 20 to 26 and the fifth at 36. A jump from 28
  // carries the runner over that one, so the group adds 20 and no bonus.
  JumpAt(28);
  RunTo(70);
  EXPECT_NEAR(StarScore(), 50 + 20, 0.01);
  EXPECT_EQ(Counters().stargroupbonus_inplay, 1);
}

TEST_F(ItemsInARun, AMagnetReachedByAJumpPullsStarsInForTenSeconds) {
  Start({.course = R"(
    M = MAG
    9 |        M   |
    0 |============|
    flat*100)"});
  JumpAt(0);
  // Stops in the frame in which the magnet is caught, so the times below count from there.
  for (int frame = 0; frame < 60 && !Runner().IsMagnet(); ++frame) driver->Wait(1 / 60.0f);
  // Puts a star out of reach and tells whether it was taken within a second. Each call uses up
  // that second, so the stars are put at about 0, 9.5 and 10.5 seconds after the catch, and the
  // ten seconds end before the third.
  const auto pullsIn = [&] {
    const int64_t before = Counters().starCount_inplay;
    GameObjectManager::Instance()->SetNewItem(ItemType::STAR1, Runner().GetX() + 30, 25);
    driver->Wait(1);
    return Counters().starCount_inplay > before;
  };
  EXPECT_TRUE(pullsIn());
  driver->Wait(8.5f);
  EXPECT_TRUE(pullsIn());
  EXPECT_FALSE(pullsIn());
}

TEST_F(ItemsInARun, EachCodeOfAMapDoesItsWork) {
  const struct {
    const char* code;
    int64_t MissionCounters::* counter;
    std::optional<SkillType> skill = {};
  } cases[] = {{"P_1", &MissionCounters::shieldItem_count},
               {"ST_1", &MissionCounters::scoreTicketCount},
               {"C_5", &MissionCounters::crystalcoinCount_inplay},
               {"CB", &MissionCounters::coinboxCount_inplay},
               {"WB", &MissionCounters::balloonCount_inplay},
               {"OGC_1", &MissionCounters::objectchangeitemCount_inplay, SkillType::OBJECTGRADECHANGE},
               {"MGC_2", &MissionCounters::goldmonsteritemCount_inplay, SkillType::MONSTERGRADECHANGE},
               {"FEVER", &MissionCounters::feveritemCount_inplay, SkillType::COMBOFEVER},
               {"SCORE", &MissionCounters::scorebonusitemCount_inplay, SkillType::SCOREBONUS},
               {"ITEMBUBBLE", &MissionCounters::bubbleitemCount_inplay, SkillType::ITEMBUBBLE},
               {"ITEMGIANT", &MissionCounters::giantItemCount, SkillType::GIANT}};
  // Wide enough that the checks 5 columns before an item and 2 after it do not run into those of
  // its neighbour.
  constexpr int kSpacing = 12;
  std::string legend;
  std::string row;
  for (char sign = 'A'; const auto& item : cases) {
    legend += Format("{0} = {1}\n", std::string(1, sign), item.code);
    // The sign is raised after its use, so the legend and the row agree on the letter. Each entry
    // fills exactly kSpacing columns, which puts the items at 0, 12, 24 and so on.
    row += sign++ + std::string(kSpacing - 1, ' ');
  }
  // The floor gets the length of the row, so there is land below every item.
  Start({.course = Format("{0}4 |{1}|\n0 |{2}|", legend, row, std::string(row.size(), '='))});

  for (int column = 0; const auto& [code, counter, skill] : cases) {
    SCOPED_TRACE(code);
    RunTo(column - 5);
    // Also shows that none of the items before has touched this counter.
    EXPECT_EQ(Counters().*counter, 0);
    RunTo(column + 2);
    EXPECT_EQ(Counters().*counter, 1);
    if (skill) EXPECT_GT(Runner().GetSkillLeftSec(*skill), 4);
    column += kSpacing;
  }
}

// The hole runs from column 4 to 23. The warp starts at 0 and covers 30, so it sets the runner
// down on the land behind, and at column 40 it must be running there on its own.
TEST_F(ItemsInARun, AWarpCarriesTheRunnerOverAHole) {
  Start({.course = R"(
    W = WRP DX=30 TS=0.5
    5 |W                                           |
    0 |====                    ====================|)"});
  RunTo(40);
  EXPECT_FALSE(Runner().IsDying());
  EXPECT_FALSE(Runner().IsWarp());
  EXPECT_GT(Runner().GetY(), 3);
}

TEST_F(ItemsInARun, OneJumpOntoARowOfMonstersBuildsACombo) {
  Start({.course = R"(
    m = MONS_1_1
    3 |         m   m   m   m   m   m   m   m   m   m   m   m   m   m   m   m  |
    0 |========================================================================|)"});
  const float power = Runner().GetPower();
  JumpAt(0);
  RunTo(66);
  // Equal combo and kill counts mean that the combo was not broken in between, and the unchanged
  // power that no monster was met from the wrong side.
  EXPECT_GE(Monster::GetComboNum(), 3);
  EXPECT_EQ(Monster::GetComboNum(), Counters().monsterCount_inplay);
  EXPECT_EQ(Runner().GetPower(), power);
}

// Monster and star are put at the same spot and scored directly, so their two pop-ups must appear
// at the same place across the screen. If one of them ignored the mirroring, they would stand
// apart.
TEST_F(ItemsInARun, OnAMirroredStageAKillShowsItsScoreWhereAStarDoes) {
  Start({.course = "0 |====|"});
  Stage().ScreenReverse(true);
  RunTo(-20);
  GameObjectManager& field = *GameObjectManager::Instance();
  field.SetNewMonster("MONS_1_1", Runner().GetX() + 20, 10, {});
  field.GetNode().GetComponentInChildren<Monster>()->AddScore();
  field.SetNewItem(ItemType::STAR1, Runner().GetX() + 20, 10, true);
  field.GetActiveItems().back()->Aquire();

  const auto popUps = CommonHud()->GetNode().GetComponentsInChildren<UIGameScorePoint>();
  // Exactly two are needed before the list is indexed.
  ASSERT_EQ(popUps.size(), 2u);
  EXPECT_NEAR(popUps[0]->GetNode().LocalPosition().x, popUps[1]->GetNode().LocalPosition().x, 1);
}

TEST_F(ItemsInARun, TheRedZoneSparesARunnerWhoKeepsUpAndTakesOneWhoIsHeldUp) {
  Start({.course = R"(
    flat*23
    flat^4*10)"});
  Stage().championShipRedZoneCount = 1;
  Stage().SetRedZone(true);
  RunTo(88);
  EXPECT_FALSE(Runner().IsDying());
  // Leaves the loop in the frame of the death, so the scroll damage read below is the value at
  // that moment. Two seconds are allowed for it.
  for (int frame = 0; frame < 120 && !Runner().IsDying(); ++frame) driver->Wait(1 / 60.0f);
  ASSERT_TRUE(Runner().IsDying());
  // The edge of the screen would take it only at 16.
  EXPECT_LT(Runner().GetScrollDamage(), 12);
}

}  // namespace
}  // namespace tambrel
