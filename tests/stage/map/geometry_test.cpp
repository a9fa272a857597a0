/*
 * Loads small maps from text and checks what the map answers about them: land height, steps,
 * holes, revival points and progress through the stages. In the text, commas part the pieces of
 * land, each written as row and tile, and -1 is a hole. Heights and columns both go by 1.6, and
 * flat land on row 0 stands at 3.8. The walls at the end are kept in a registry of their own and
 * need no map.
 */
#include "map_fixture.h"
#include "run/stage/wall_registry.h"

namespace tambrel {
namespace {

using MapGeometry = MapTest;

TEST_F(MapGeometry, HillsAreUnbrokenAndAreNoSteps) {
  Load("0:3,2:5,4:7,6:9,4:8,2:6,0:4,0:1");
  EXPECT_FLOAT_EQ(map->GetLandingPosY(0.0f), 3.8f);
  // Column 13 lies on row 6: 3.8 + 6 * 1.6 = 13.4.
  EXPECT_FLOAT_EQ(map->GetLandingPosY(13, 0), 13.4f);
  for (int index = 1; index <= map->GetMapEndIndexX(); ++index) {
    // An offset of 1.6 is the far edge of a column, so this compares the end of one column with
    // the start of the next.
    EXPECT_NEAR(map->GetLandingPosY(index - 1, 1.6f), map->GetLandingPosY(index, 0), 1e-3) << index;
    EXPECT_FALSE(map->IsTierUpIndexX(index) || map->IsTierDownIndexX(index)) << index;
  }
}

TEST_F(MapGeometry, AnswersOutsideTheMap) {
  Load("0:9,2:9_5");
  EXPECT_EQ(map->GetLandingPosY(-0.1f), -1);
  EXPECT_TRUE(map->IsCliffPosX(-0.1f));
  EXPECT_FLOAT_EQ(map->GetLandingPosY(100.0f), 3.8f);

  // From here on, columns past the end take theme and row from the last piece, "2:9_5". Column 11
  // is asked for, but the answer stands at x 16, which is column 10 at 1.6 each.
  map->SetThemeEmptyGameLandData();
  const GameLandData beyond = map->GetGameLandData(11);
  EXPECT_EQ(beyond.theme, 5);
  EXPECT_EQ(beyond.indexY, 2);
  EXPECT_FLOAT_EQ(beyond.GetPosX(), 16);

  GamePlayData::Get().readyBossId = "F";
  EXPECT_EQ(map->GetGameLandData(11).indexY, -39);
}

TEST_F(MapGeometry, TellsALandingFromHittingASide) {
  Load("0:1,4:1");
  // The arguments are x now and before, y now and before, and the column. Row 4 stands at 10.2, so
  // falling from 12 to 10 crosses the surface and lands, while 8.5 to 8 is below it throughout and
  // meets the side.
  EXPECT_TRUE(map->IsCorrectLanding(7, 6, 10, 12, 4));
  EXPECT_TRUE(map->IsCorrectLanding(7, 7, 10, 12, 4));
  EXPECT_FALSE(map->IsCorrectLanding(7, 6, 8, 8.5f, 4));
  EXPECT_FALSE(map->IsCorrectLanding(7, 6, 11, 12, 4)) << "still above the land";
  EXPECT_TRUE(map->IsCorrectLanding(2, 1, 2, 2, 1)) << "level land has no side";
}

TEST_F(MapGeometry, MakesARevivalPointOnTheLandAfterAHole) {
  Load("0:1,-1,-1,-1,-1,-1,10:1");
  const int x = map->FindNotLandHoleLand(3);
  EXPECT_EQ(x, 15);
  const GameElementData* point = map->GetGameElementData(x);
  ASSERT_TRUE(point);
  // Land on row 10 stands at 19.8, which is taken as the row.
  EXPECT_EQ(point->GetIndexY(), 19);
  // Searching from the start must find the very element just made, not a second one.
  EXPECT_EQ(map->GetGameElementData(x), map->FindResurrectionGameElementData(0));
  EXPECT_EQ(map->GetGameElementDatas(9).size(), 1u);
  EXPECT_FALSE(map->GetGameElementData(0));
  EXPECT_FALSE(map->GetGameElementData(500));
}

TEST_F(MapGeometry, RemembersStacksAndTheLatestHoles) {
  Load("0:1,-1");
  // Columns outside the map and the hole at 4 must ignore the stack. Only column 2 rises, by two
  // rows to 7, which makes a step up at 2 and a step down at 3.
  for (const int index : {-1, 2, 4, 99}) map->AddStackNum(index, 2);
  EXPECT_FLOAT_EQ(map->GetLandingPosY(2, 0), 7);
  EXPECT_TRUE(map->IsTierUpIndexX(2) && map->IsTierDownIndexX(3));
  EXPECT_EQ(map->GetLandingPosY(4, 0), -100);

  // The dragon's time-up holes 81 columns, all remembered; the oldest of more are forgotten.
  for (int index = 0; index <= 96; ++index) map->SetLandHole(index);
  // Of the 97 columns entered only the first has dropped out, so 96 are kept.
  EXPECT_FALSE(map->IsLandHole(0));
  EXPECT_TRUE(map->IsLandHole(1));
}

// Each map is 20 columns long. The first big stage runs from the TRG_GO at 10 to the first TRG_END
// after it, at 30, so column 0 gives -10/20 and column 25 gives 15/20. The ends at 1 and 32 do not
// count. Column 25 is also 5 of 20 into its own map, hence 0.25.
TEST_F(MapGeometry, FollowsTheRunnerThroughMapsAndBigStages) {
  LoadChain({{Flat(5), At({{1, "0:TRG_END"}, {10, "0:TRG_GO"}})},
             {Flat(5), At({{10, "0:TRG_END"}, {12, "0:TRG_END"}})},
             {Flat(5), At({{0, "0:TRG_GO"}, {10, "0:TRG_END"}})}});
  EXPECT_EQ(map->GetDistanceRate(0), -0.5f);
  EXPECT_EQ(map->GetSmallStageDistanceRate(15), 0);
  map->RefreshGameOption(25);
  EXPECT_EQ(map->GetDistanceRate(25), 0.75f);
  EXPECT_EQ(map->GetSmallStageDistanceRate(25), 0.25f);
  EXPECT_EQ(map->GetDistanceRate(45), 1);
  // Until this call the rate stays capped at 1 against the old stage. Afterwards it is measured
  // from 40 to 50, so column 45 is halfway.
  map->RefreshGameOption(45);
  EXPECT_EQ(map->GetDistanceRate(45), 0.5f);
  EXPECT_EQ(map->GetSmallStageDistanceRate(45), 1);
}

TEST(Walls, StopOnlyTheStepThatCrossesThem) {
  WallRegistry walls;
  walls.AddWall("a", 50, 0, 12);
  // Adding a wall under a name in use replaces the earlier one, which leaves a single wall at 10.
  walls.AddWall("a", 10, 0, 12);
  EXPECT_EQ(walls.GetWalls().size(), 1u);
  // With the reach of 0.5, the positions 9.2 and 9.8 become 9.7 and 10.3, on either side of the
  // wall. From 9.6 the reach is already 10.1, so nothing is crossed, and a height of 13 is over
  // the wall's 12.
  EXPECT_TRUE(walls.WallBoundCheck(9.8f, 5, 9.2f, 5, 0.5f, true));
  EXPECT_FALSE(walls.WallBoundCheck(9.8f, 5, 9.6f, 5, 0.5f, true));
  EXPECT_FALSE(walls.WallBoundCheck(9.8f, 5, 9.2f, 13, 0.5f, true));
  EXPECT_TRUE(walls.WallBoundCheck(8.5f, -1, 8.8f, -1, 0.5f, false));
  EXPECT_FALSE(walls.WallBoundCheck(8, -1, 8.4f, -1, 0.5f, false));
  walls.RemoveWall("a");
  EXPECT_FALSE(walls.WallBoundCheck(9.8f, 5, 9.2f, 5, 0.5f, true));
}

}  // namespace
}  // namespace tambrel
