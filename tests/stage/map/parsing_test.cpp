/*
 * Feeds map text to MapDataManager and checks the tiles, elements, links and load lists it yields.
 * A chain goes into GamePlayData, LoadMapData reads it from there, and the tests then query the
 * manager by column. Settings such as the boss id, the performance level and the lists held by
 * GameElementData are shared state outside the manager, so within a test the order of settings and
 * loads matters. The last tests go from hand-written lines to random scraps and to the packed
 * maps.
 */
#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "drive/essentials.h"
#include "engine/base/random.h"
#include "map_fixture.h"

namespace tambrel {
namespace {

using MapParsing = MapTest;
using ElementType = GameElementData::ElementType;

TEST_F(MapParsing, LandFieldsGiveTheirTiles) {
  const struct {
    // A number that cannot be read counts as 0, so "x:0" is row 0 and "1:8_x" is theme 0, and text
    // after a second colon is ignored. Without a colon, or with -1 on either side of it, the field
    // is a gap of one tile without a theme.
    std::string field;
    int tiles;
    LandType type;
    int row;
    int theme;
  } cases[] = {
      {"0:1", 4, LandType::Flat4, 0, 0},  {"2:9_7:more", 3, LandType::Flat3, 2, 7}, {"1:8_x", 6, LandType::Down6, 1, 0},
      {"5:", 4, LandType::Flat4, 5, 0},   {"x:0", 4, LandType::Invisible, 0, 0},    {"5", 1, LandType::Gap, 5, 0},
      {"5:-1_3", 1, LandType::Gap, 5, 0}, {"-1:1_3", 1, LandType::Gap, -1, 0},      {"", 1, LandType::Gap, 0, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.field);
    Load(expected.field);
    ASSERT_EQ(map->GetMapEndIndexX() + 1, expected.tiles);
    const GameLandData last = map->GetGameLandData(expected.tiles - 1);
    EXPECT_EQ(last.type, expected.type);
    EXPECT_EQ(last.indexY, expected.row);
    EXPECT_EQ(last.theme, expected.theme);
    // Even the sixth tile of the "1:8_x" slope answers 0, since a tile gives the position where
    // its field begins.
    EXPECT_EQ(last.GetPosX(), 0);
  }
}

TEST_F(MapParsing, ACalculateZoneForcesOnlyWrittenThemes) {
  // The first of two THEME keys counts. The 999 replaces the written theme 3, but the second field
  // has no theme of its own and stays at 0.
  LoadChain({{"0:1_3,0:1", "", "THEME:999,THEME:1,SPEED:fast"}});
  EXPECT_EQ(map->GetGameLandData(0).theme, 999);
  EXPECT_EQ(map->GetGameLandData(4).theme, 0);
}

TEST_F(MapParsing, SmoothingFillsTwoTilesAtEachSideOfAGap) {
  const std::pair<std::string, std::string> cases[] = {
      {"-1", "=_="}, {"-1,-1,-1", "=___="}, {"-1,-1,-1,-1", "=____="}, {"-1,-1,-1,-1,-1", "=__ __="}};
  for (const auto& [gap, picture] : cases) {
    // The gap begins at column 12, so each picture starts with the last flat tile at 11. Up to
    // four gap tiles are filled from the two sides; the fifth leaves a single cliff at 14.
    Load(Flat(3) + "," + gap + ",0:1");
    EXPECT_EQ(Picture(11, 10 + std::ssize(picture)), picture);
  }
}

TEST_F(MapParsing, SmoothingCarriesSlopesOnAndBringsStepsForward) {
  // Row 0 is landed on at 3.8, a row adds 1.6 and this slope rises 0.8 a tile. The hill on 12 to
  // 15 therefore ends at 7.0, and two more tiles bring it to 8.6. The next hill starts at 22 on
  // row 4, at 10.2, and is carried back two tiles to 20, 1.6 lower. Columns 18 and 19 remain open.
  Load(Flat(3) + ",0:5,-1,-1,-1,-1,-1,-1,4:5");
  EXPECT_NEAR(map->GetLandingPosY(17, 1.6f), 7.0 + 1.6, 1e-4) << "the hill goes on into the gap";
  EXPECT_EQ(map->GetLandingPosY(18, 0), -100);
  EXPECT_NEAR(map->GetLandingPosY(20, 0), 10.2 - 1.6, 1e-4) << "the next hill is drawn back over the gap";

  // The step up stands at column 12 but is reported at 10, two tiles early. Passing false asks for
  // the column where it really stands.
  Load(Flat(3) + ",2:1,2:5,0:1");
  EXPECT_TRUE(map->IsTierUpIndexX(10));
  EXPECT_FALSE(map->IsTierUpIndexX(12));
  EXPECT_TRUE(map->IsTierUpIndexX(12, false));
  EXPECT_TRUE(map->IsTierDownIndexX(20));
  EXPECT_NEAR(map->GetLandingPosY(21, 0), 3.8 + 0.8, 1e-4) << "below the step the slope goes on for two tiles";
  EXPECT_NEAR(map->GetLandingPosY(22, 0), 3.8, 1e-4);
}

TEST_F(MapParsing, EachMapsElementsLineUpWithItsOwnTiles) {
  // Commas count columns, so C_1 is written for column 4, while the first map has only the tiles 0
  // to 3. It is dropped, and column 4 belongs to the second map's own first element. The bare "7"
  // has no code and yields nothing.
  LoadChain({{"0:1", ",7,2:MONS_1_1:DX#0;FL#N|10:S_2:GR#8,,3:C_1"}, {"0:1", "1:MAG"}});
  EXPECT_TRUE(map->GetGameElementDatas(1).empty());
  EXPECT_EQ(Element(2, 0).options, (OptionDictionary{{"DX", "0"}, {"FL", "N"}}));
  EXPECT_EQ(Element(2, 1).GetY(), 16);
  ASSERT_EQ(map->GetGameElementDatas(4).size(), 1u);
  EXPECT_EQ(Element(4).itemType, ItemType::MAGNET);
  EXPECT_EQ(Element(4).GetIndexX(), 4);
}

TEST_F(MapParsing, ACodeDecidesWhatAnElementIs) {
  const std::tuple<std::string, ElementType, ItemType> cases[] = {
      {"C_3", ElementType::COIN, ItemType::COIN3},
      {"ST_2", ElementType::ITEM, ItemType::SCORE_TICKET2},
      {"GUIDE_STAR3", ElementType::STAR, ItemType::GUIDE_STAR3},
      {"GUIDE_COIN", ElementType::COIN, ItemType::GUIDE_COIN},
      {"GUIDE_ARROW", ElementType::ITEM, ItemType::GUIDE_ARROW},
      {"MONS_1_1", ElementType::MONSTER, ItemType::NONE},
      {"PD", ElementType::DECO, ItemType::NONE},
      {"PET", ElementType::EMPTY, ItemType::NONE},
      {"", ElementType::ITEM, ItemType::NONE},
  };
  for (const auto& [code, type, item] : cases) {
    const GameElementData element(code, 0, 0);
    EXPECT_EQ(element.elementType, type) << code;
    EXPECT_EQ(element.itemType, item) << code;
  }

  // The code itself can supply options, as PD_3 does for PREFAB. A value that is written out wins
  // over the default of the code.
  EXPECT_EQ(GameElementData("PD_3", 0, 0).options, (OptionDictionary{{"PREFAB", "3"}}));
  EXPECT_EQ(GameElementData("PONG", 0, 0).options, (OptionDictionary{{"LAND_H", "2.2"}}));
  EXPECT_EQ(GameElementData("SL_1", 0, 0, "LAND_H#1").options, (OptionDictionary{{"LAND_H", "1"}}));
  EXPECT_EQ(GameElementData("PET", 0, 0, "CODE#P004").elementCode, "P004_C1");
  // With a single code in the list, the random pick can have only one result.
  GameElementData::AvailablePetCodes() = {"P002_C1"};
  EXPECT_EQ(GameElementData("PET", 0, 0, "CODE#RAN").elementCode, "P002_C1");
}

TEST_F(MapParsing, PlatformsThatMeetAreLinked) {
  const struct {
    std::string first;
    int column;
    std::string second;
    bool links;
  } cases[] = {
      {"5:SL_1", 4, "5:SL_1", true}, {"5:SL_1", 3, "5:SL_1", false},  {"5:SL_1", 4, "6:SL_1", false},
      {"5:SL_3", 3, "7:PONG", true}, {"5:SL_7", 6, "5:SL_4", true},   {"5:SL_9", 3, "3:RL_8", true},
      {"5:SL_6", 4, "5:SL_5", true}, {"5:BLOCK", 2, "5:BLOCK", true}, {"5:BLOCK", 2, "3:SL_4", false},
      {"5:SL_1", 4, "5:BB", false},
  };
  for (const auto& [first, column, second, links] : cases) {
    SCOPED_TRACE(first + " " + second);
    Load(Flat(3), At({{0, first}, {column, second}}));
    // The first platform is a head whether or not it is linked. A linked second platform loses its
    // HEAD, and the first one points to it through LCODE.
    EXPECT_EQ(Element(0).options.ValueOr("HEAD"), "Y");
    EXPECT_EQ(Element(0).options.ValueOr("LCODE"), links ? Element(column).uniqueCode : "");
    EXPECT_EQ(Element(column).GetLinkNumber(), links ? "1" : "0");
    EXPECT_EQ(Element(column).options.contains("HEAD"), !links);
  }
}

TEST_F(MapParsing, NotesWhatTheStageMustLoad) {
  Load(Flat(150), At({{0, "1:FB_2|1:TRG_DC:COS_ID#C002_C1"},
                      {260, "1:FB|1:TRG_DC:COS_ID#C002_C1|1:CB"},
                      {261, "1:FB|1:RIDE:CODE#R003"},
                      {522, "1:FB"}}));
  // Four FB elements are in the map, FB_2 among them, yet the count is 2: it is not a total over
  // the whole map. The character code that appears twice is listed once.
  EXPECT_EQ(GameElementData::AvailableObjectCount("FB"), 2);
  EXPECT_EQ(GameElementData::AvailableObjectCount("CB"), 1);
  EXPECT_EQ(GameElementData::AvailableCharacterCodes(), std::vector<std::string>{"C002_C1"});
  EXPECT_TRUE(GameElementData::AvailableRideCodeDic().contains("R003"));

  // A further load starts these lists afresh, so nothing from the longer map may remain.
  Load("0:1");
  EXPECT_EQ(GameElementData::AvailableObjectCount("FB"), 0);
  EXPECT_TRUE(GameElementData::AvailableRideCodeDic().empty());
}

TEST_F(MapParsing, LeavesOutSceneryThatIsTooCostlyOrInTheWay) {
  const std::string elements = "0:DECO_BG1_1_C:Z#-30|0:PD_1|0:S_1";
  Load("0:1", elements);
  EXPECT_EQ(map->GetGameElementDatas(0).size(), 3u);
  // The settings add up: this one drops the DECO element, and the performance level below drops
  // PD_1 as well.
  GamePlayData::Get().SetMultiGamePlayDatas("7", "", "");
  Load("0:1", elements);
  EXPECT_EQ(Element(0).elementCode, "PD_1");
  GameOptions::SetGamePerformanceLevel(1);
  Load("0:1", elements);
  EXPECT_EQ(Element(0).elementCode, "S_1");
}

TEST_F(MapParsing, SomeBossesReadOnlyTheFirstMapAndNoMapIsOneGap) {
  GamePlayData::Get().readyBossId = "C";
  LoadChain({{"0:1"}, {"0:1"}});
  EXPECT_EQ(map->GetMapEndIndexX(), 3);
  LoadChain({});
  EXPECT_EQ(map->GetMapEndIndexX(), 0);
  EXPECT_TRUE(map->IsCliffIndexX(0));
}

TEST_F(MapParsing, SurvivesAnyText) {
  const std::string_view scraps[] = {",",   ",",  ":",          ":",           "_",    "|",      "#",       ";",
                                     "-1",  "3",  "2147483647", "-2147483648", "0",    "8",      "19",      "999",
                                     "PET", "PD", "SL_1",       "LNUM#",       "\xff", "TRG_GO", "TRG_END", "THEME"};
  // The fixed seed and the left-to-right evaluation of braced lists give the same texts in each
  // run, so a failing round can be repeated.
  RandomSource random(7);
  const auto noise = [&] {
    std::string text;
    for (int left = random.Range(0, 300); left > 0; --left) text += scraps[random.Range(0, int{std::size(scraps)})];
    return text;
  };
  for (int round = 0; round < 200; ++round) {
    LoadChain({{noise(), noise(), noise()}, {noise(), noise(), noise()}});
    map->InsertMapForCalculateZone(round % 40, 2);
    // Columns before the first and after the last tile are asked too, and must still answer with
    // their own index and finite heights. Adding the two numbers lets one check catch either of
    // them being infinite or not a number.
    for (int index = -2; index < map->GetMapEndIndexX() + 3; ++index) {
      map->RefreshGameOption(index);
      ASSERT_EQ(map->GetGameLandData(index).indexX, index);
      ASSERT_TRUE(std::isfinite(map->GetLandingPosY(index, 1) + map->GetDistanceRate(index)));
      ASSERT_FALSE(map->IsTierUpIndexX(index) && map->IsTierDownIndexX(index));
    }
  }
}

TEST_F(MapParsing, ReadsThePackedFirstStageOfEveryWorld) {
  StartEssentials();
  const auto load = [&](std::shared_ptr<GameMapData> chain) { GamePlayData::Get().readyMapData = std::move(chain); };
  for (int theme = 1; theme <= 8; ++theme) {
    SCOPED_TRACE(theme);
    const ChampionshipMapData& maps = *Tables().GetChampionshipMapData("BG" + std::to_string(theme) + "_1");
    const std::string middle = Tables().GetChampionshipData("1")->GetMiddleMap(theme - 1, 0);
    ResourceManager::Instance()->LoadMapData_Test({maps.GetLongStartMap(0), middle, maps.GetFinishMap(0),
                                                   theme % 2 ? "G_CALC_A" : "G_CALC_B", maps.GetShortStartMap(0)},
                                                  load);
    // The callback above must have stored the chain by now, as LoadMapData takes it from
    // GamePlayData.
    map->LoadMapData();

    EXPECT_EQ(Picture(0, 40), std::string(41, '='));
    const GameElementData* go = map->FindGoTriggerGameElementData(32);
    const GameElementData* end = map->FindEndTriggerGameElementData(0);
    ASSERT_TRUE(go && end);
    ASSERT_LT(go->indexX, end->indexX);
    const GameElementData* nextGo = map->FindGoTriggerGameElementData(end->indexX);
    ASSERT_TRUE(nextGo);
    // The column halfway between the end trigger and the next go trigger has to lie in the
    // calculate zone.
    EXPECT_EQ(map->GetGameLandData((end->indexX + nextGo->indexX) / 2).theme, LandTheme::kCalculateZone);
    for (int index = 0; index < end->indexX; ++index) {
      if (!map->IsCliffIndexX(index)) continue;
      // Each hole before the end trigger needs a place to revive, and that place must not be a
      // hole itself.
      const GameElementData* revival = map->FindResurrectionGameElementData(index);
      ASSERT_TRUE(revival) << "after the hole at " << index;
      EXPECT_FALSE(map->IsCliffIndexX(revival->indexX));
    }
  }
}

}  // namespace
}  // namespace tambrel
