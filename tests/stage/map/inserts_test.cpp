/*
 * Loads small maps through MapTest, puts columns in, takes them out or lays a finish map over the
 * end, then reads the result back column by column. Tiles, elements and triggers have to shift by
 * the same number of columns, so the expected numbers are often an old column plus the inserted
 * length. Distance rates are read as well, because they depend on where both triggers end up.
 */
#include <map>

#include "map_fixture.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

class MapInserts : public MapTest {
 protected:
  // A field begins at column 108, with a coin on it; the end trigger stands at 150.
  void LoadBikeStage(const std::vector<std::string>& candyRows = {}) {
    // Flat(27) fills columns 0 to 107, the field of theme 7 takes 108 to 111, and Flat(20) ends at
    // 191. The triggers are 140 columns apart.
    LoadRealTables({{"candyworld", candyRows}});
    Load(Flat(27) + ",0:1_7," + Flat(20), At({{10, "0:TRG_GO"}, {106, "4:S_1"}, {108, "4:C_1"}, {150, "0:TRG_END"}}));
  }
  std::map<std::string, int> CountElements(int from, int to) {
    std::map<std::string, int> counts;
    for (int index = from; index <= to; ++index) {
      for (const GameElementData& element : map->GetGameElementDatas(index)) ++counts[element.elementCode];
    }
    return counts;
  }
};

TEST_F(MapInserts, ACalculateZonePushesTheMapBackAndAppendedMapsStillFit) {
  Load("0:1,2:1,2:1", At({{2, "4:S_1"}, {4, "0:TRG_GO"}}));
  // Two fields of four tiles go in at column 4, so the go trigger moves from 4 to 12 while the
  // element at 2 stays. Tile 13 answers with 12 * 1.6 because the tiles of a field share the
  // position of its first tile.
  map->InsertMapForCalculateZone(2, 2);
  EXPECT_EQ(map->GetGameLandData(11).theme, 999);
  EXPECT_EQ(map->GetGameLandData(11).indexY, 2);
  EXPECT_FLOAT_EQ(map->GetGameLandData(13).GetPosX(), 12 * 1.6f);
  EXPECT_EQ(Element(2).GetIndexX(), 2);
  EXPECT_EQ(map->FindGoTriggerGameElementData(0)->GetIndexX(), 12);

  // The map now has 20 tiles, so the gap falls on 20 to 24, land resumes at 25 and the end trigger
  // lands on 28. Column 20 is midway between the triggers at 12 and 28.
  map->AddGameMapData(Chain({{"-1,-1,-1,-1,-1,2:1", At({{8, "0:TRG_END"}})}}));
  EXPECT_EQ(Picture(10, 25), "==========__ __=");
  EXPECT_EQ(Element(28).GetIndexX(), 28);
  EXPECT_EQ(map->GetDistanceRate(20), 0.5f);
}

TEST_F(MapInserts, ABikeRunIsFlatAndFilledAfterAnEmptyLead) {
  LoadBikeStage({"C001|CSTAR|3|50|0|2|4|10|16", "C001|TANK|1|50|5|1|4|10|16", "C001|THORN|1|50|9|1|3|9|15"});
  map->InsertBikeRun(100, 27, "C001");
  EXPECT_EQ(Picture(108, 1707), std::string(1600, '='));
  EXPECT_EQ(map->GetGameLandData(1707).theme, LandTheme::kBikeRun);
  EXPECT_EQ(map->GetGameLandData(1708).theme, 7);
  EXPECT_EQ(Element(1708).GetIndexX(), 1708);
  EXPECT_TRUE(CountElements(108, 155).empty());

  std::map<std::string, int> counts = CountElements(108, 1707);
  const int stretches = 77;
  EXPECT_EQ(counts["S_5"], 3 * stretches);
  EXPECT_EQ(counts["CANDYFUEL"], stretches);
  EXPECT_GT(counts["SL_1"], 600);
  // The platforms of the last block reach on over the map that the run pushed back.
  EXPECT_GT(CountElements(1708, 1712)["SL_1"], 0);
  for (int index = 108; index <= 1707; ++index) {
    for (const GameElementData& element : map->GetGameElementDatas(index)) {
      if (element.elementCode != "CANDYSTK" || element.indexY == 3) continue;
      EXPECT_TRUE(map->IsLandableHurdleExist(index, element.indexY)) << index;
    }
  }
}

TEST_F(MapInserts, ABikeRunMakesDoWithTheRowsThatCanBeDrawn) {
  LoadBikeStage({"C001|TANK|1|0|0|1|4|10|16", "C001|CSTAR|1|0|0|1|4|10|16", "C001|UNKNOWN|1|9|0|1|4|10|16"});
  map->InsertBikeRun(100, 27, "C001");
  std::map<std::string, int> counts = CountElements(108, 1707);
  counts.erase("SL_1");
  EXPECT_EQ(counts, (std::map<std::string, int>{{"CANDYFUEL", 77}}));
}

TEST_F(MapInserts, ABikeRunThatBeginsOverAHoleHasLand) {
  LoadRealTables();
  // The six gaps are columns 12 to 17. Smoothing leaves 14 and 15 as cliffs, and the run starts on
  // the first of them.
  Load(Flat(3) + ",-1,-1,-1,-1,-1,-1,0:1");
  map->InsertBikeRun(9, 30, "nobody");
  EXPECT_EQ(Picture(14, 1613), std::string(1600, '='));
}

TEST_F(MapInserts, TheCutTakesOnlyWhatWasInserted) {
  const std::pair<int, int> runnerAndResumption[] = {{408, 407}, {102, 108}, {108, 108}, {1720, 1708}};
  for (const auto& [runner, resumption] : runnerAndResumption) {
    SCOPED_TRACE(runner);
    LoadBikeStage();
    const int lastTile = map->GetMapEndIndexX();
    map->InsertBikeRun(100, 30, "C001");
    // A runner inside the run keeps the tiles up to about its own column, one before the run loses
    // all 1600, and one past it loses none. The second cut must then change nothing. The tiles
    // that stay do not count as distance: the rate is one half 70 columns before the end trigger,
    // at 80 for 108 and at 379 for 407.
    map->CutBikeRun(runner);
    map->CutBikeRun(0);
    EXPECT_EQ(map->GetMapEndIndexX(), lastTile + resumption - 108);
    EXPECT_EQ(Element(106).GetIndexX(), 106);
    EXPECT_EQ(Element(resumption).elementCode, "C_1");
    EXPECT_FLOAT_EQ(map->GetGameLandData(resumption).GetPosX(), resumption * 1.6f);
    EXPECT_EQ(map->GetDistanceRate(resumption + 42 - 70), 0.5f);
  }
}

TEST_F(MapInserts, AFinishMapReplacesWhatLiesAhead) {
  Load(Flat(10), At({{2, "4:S_1"}, {30, "4:S_1"}}));
  map->SetFinishMapDatas_Land("0:1_4,0:1_4", "THEME:4", 20);
  // The fields count from column 23, so the platforms land on 24 and 28 and are linked, though the
  // last tile is 27.
  map->SetFinishMapDatas(At({{1, "5:SL_1"}, {5, "5:SL_1"}}), 23, 0);
  EXPECT_EQ(map->GetMapEndIndexX(), 27);
  EXPECT_EQ(map->GetGameLandData(20).theme, 4);
  EXPECT_EQ(CountElements(0, 60), (std::map<std::string, int>{{"SL_1", 2}}));
  EXPECT_EQ(Element(28).GetIndexX(), 28);
  EXPECT_EQ(Element(28).GetLinkNumber(), "1");

  map->SetFinishMapDatas("4:S_1,4:S_1,4:S_1", 23, 24);
  EXPECT_EQ(CountElements(0, 60)["S_1"], 2);
  map->SetFinishMapDatas("4:S_1", 23, 50);
  EXPECT_EQ(CountElements(0, 60)["S_1"], 1);
}

}  // namespace
}  // namespace tambrel
