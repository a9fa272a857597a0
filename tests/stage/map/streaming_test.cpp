// What the map's columns become on the stage: land pieces, walls and decorations.

#include <algorithm>
#include <optional>

#include "drive/essentials.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/templates/templates.h"
#include "map_fixture.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/game_play_camera_options.h"
#include "run/stage/land.h"
#include "run/stage/land_deco.h"
#include "run/stage/stage_clock.h"
#include "run/stage/visuals/skew_controller.h"

namespace tambrel {
namespace {

// Adds a GameObjectManager to the map manager, so that DrawMap turns columns into pieces that can
// be inspected. The essentials are started before the stage template is instantiated.
class MapStreaming : public MapTest {
 protected:
  void SetUp() override {
    StartEssentials();
    objects = Templates::Instantiate<GameObjectManager>("Stage/Objects");
    // The ring copies its pieces from a Land in the template, which may be switched off and would
    // not be found without IncludeInactive.
    objects->landRing.Reset(objects->GetNode().GetComponentInChildren<Land>(Search::IncludeInactive));
    objects->landRing.Grow();
    objects->LoadTileSpriteCollectionData_CalculateZone();
  }

  // A driver that is never started, for the rules that ask it.
  Player& AddDriver() {
    const Ref<GamePlay> run = Node::Create("GamePlay")->AddComponent<GamePlay>();
    run->SetEnabled(false);
    run->players = {Node::Create("runner")->AddComponent<Player>()};
    return run->LocalRunner();
  }

  // The pieces shown, from left to right: the first column of each, with a bracket for each face.
  std::string Pieces() const {
    // Only active pieces are collected. They are sorted by position because a ring that reuses
    // pieces does not keep them from left to right.
    std::vector<Ref<Land>> shown = objects->GetNode().GetComponentsInChildren<Land>();
    std::ranges::sort(shown, {}, [](const Ref<Land>& piece) { return piece->GetX(); });
    std::string text;
    for (const Ref<Land>& piece : shown) {
      const auto hasFace = [&](int side) { return Face(*piece, side).IsActiveSelf(); };
      text += (hasFace(0) ? "[" : "") + std::to_string(piece->GetMapIndex()) + (hasFace(1) ? "] " : " ");
    }
    return text;
  }
  static Node& Face(const Land& piece, int side) {
    // Side 0 is the node "sides" itself and side 1 the sibling right after it, so the template
    // must keep the two next to each other.
    return piece.GetNode().Child(piece.GetNode().FindChild("sides")->SiblingIndex() + side);
  }
  Land& Piece(int place) const { return *objects->landRing.Pieces().at(place); }
  static Sprite& Tile(const Land& piece) { return *piece.GetNode().FindChild("sprTile")->GetComponent<Sprite>(); }

  Ref<GameObjectManager> objects;
};

TEST_F(MapStreaming, LandShowsAFaceWhereverItEnds) {
  Load("0:1,0:3,2:9,0:4,0:1,-1,0:9,0:0,0:1,3:1,0:1");
  objects->DrawMap(40);
  // The gap is column 17 and the invisible field is 21 to 24; neither gets a piece, and the land
  // beside them shows faces. Slopes join their neighbours without one. The three walls match the
  // three pieces with a face on the right: 13, 18 and 29.
  EXPECT_EQ(Pieces(), "[0 4 7 10 13] [18] [25 [29] 33 37 ");
  EXPECT_EQ(objects->walls.GetWalls().size(), 3u);

  // The first column is drawn by the piece at place 1, so place 4 holds the slope on columns 10 to
  // 12. It is an uphill picture mirrored by the scale of -1, which is why it is anchored at its
  // right edge, column 13.
  const Sprite& downhill = Tile(Piece(4));
  EXPECT_EQ(downhill.SpriteName(), "L_3");
  EXPECT_FLOAT_EQ(downhill.GetNode().WorldPosition().x, 13 * 1.6f);
  EXPECT_EQ(downhill.GetNode().LocalScale().x, -1);
  EXPECT_FLOAT_EQ(Face(Piece(4), 0).LocalPosition().y, 3.2f);

  objects->DrawMap(400);
  EXPECT_EQ(objects->landRing.Pieces().size(), 50u);
  EXPECT_TRUE(objects->walls.GetWalls().empty()) << "a piece that is used again takes its wall along";
}

TEST_F(MapStreaming, APieceAtADropPutsUpAWallOfItsOwnBesideAHurdlesOfTheSameNumber) {
  Load("0:9,0:9,0:1,0:1,-1,0:1");
  // The wall that a firm block of code "16" puts up; the piece at column 10 stands at x 16.
  objects->walls.AddWall("16", 17.6f, 0, 3.2f);
  objects->DrawMap(20);
  ASSERT_EQ(Pieces().substr(0, 10), "[0 3 6 10]");
  // Returns a copy, since the next DrawMap changes the list of walls and a reference into it could
  // dangle.
  const auto wallAt = [&](float x) {
    const auto& walls = objects->walls.GetWalls();
    const auto wall = std::ranges::find(walls, x, &Wall::x);
    return wall == walls.end() ? std::optional<Wall>() : *wall;
  };
  const std::optional<Wall> pieces = wallAt(16 + 9);
  ASSERT_TRUE(pieces);
  EXPECT_EQ(pieces->y, -10);
  EXPECT_EQ(pieces->length, 12);
  ASSERT_TRUE(wallAt(17.6f));

  // Placed again further on, the piece takes its own wall along, and only that.
  objects->DrawMap(400);
  EXPECT_FALSE(wallAt(16 + 9));
  ASSERT_TRUE(wallAt(17.6f));
  EXPECT_EQ(wallAt(17.6f)->uniqueCode, "16");
}

TEST_F(MapStreaming, TheStagesThemeHoldsOverAllButTheCalculateZone) {
  Load("0:1_7,0:1_7");
  Land::SpecialLandTheme() = 3;
  objects->DrawMap(2);
  // The zone takes columns 4 to 11 and pushes the second field to 12. Both fields are written with
  // theme 7, yet the piece at 0 shows the special theme 3, while the zone keeps its own tiles.
  objects->InsertCalculateZone(2);
  objects->DrawMap(15);
  EXPECT_EQ(Pieces(), "[0 [4 8] 12 ");
  EXPECT_EQ(Tile(Piece(1)).Collection(), objects->GetTileSpriteCollectionData(3));
  EXPECT_EQ(Tile(Piece(2)).Collection(), objects->GetTileSpriteCollectionData_CalculateZone());
}

TEST_F(MapStreaming, PiecesCanBeSunkAndRemoved) {
  Load(Flat(8));
  objects->DrawMap(31);
  // Whole pieces sink: columns 11 and 12 touch the pieces at 8 and 12, so 8 to 15 become a hole.
  // The removal takes the pieces at 24 and 28 but leaves the one that begins at 20.
  objects->landRing.SetSinkHole(11, 12);
  objects->landRing.RemoveLands(20, 40);
  EXPECT_EQ(Pieces(), "[0 4 16 20 ");
  EXPECT_TRUE(map->IsLandHole(8) && map->IsLandHole(15));
  EXPECT_FALSE(map->IsLandHole(16));
}

TEST_F(MapStreaming, UndergroundThemesMakeDeepRowsLand) {
  AddDriver();
  Load("-5:1_3");
  EXPECT_TRUE(map->IsCliffIndexX(0));
  Load("-5:1_19,-1,-5:1_19");
  EXPECT_TRUE(map->IsInnerLand(1, -5));
  EXPECT_TRUE(map->IsTierUpIndexX(5)) << "deep land after a gap is a wall, though its row is lower";
  EXPECT_FALSE(map->IsTierDownIndexX(5));
}

TEST_F(MapStreaming, StackedStonesAndFirmBlocksCloseTheirFaces) {
  AddDriver();
  Load(Flat(2), "3:STONE|7:STONE,3:STONE|8:STONE,3:BLOCK:CRASHABLE#N|5:BLOCK:CRASHABLE#N,3:BLOCK:CRASHABLE#N|5:BLOCK");
  objects->DrawMap(3);
  for (const int column : {0, 1, 2, 3}) {
    // Stones meet at four rows apart but not at five. Blocks two rows apart close their faces only
    // when neither can be crashed, so column 3 stays open.
    EXPECT_EQ(Element(column, 0).options.contains("UPSIDECLOSE"), column % 2 == 0) << column;
    EXPECT_EQ(Element(column, 1).options.contains("DOWNSIDECLOSE"), column % 2 == 0) << column;
  }
  EXPECT_EQ(objects->GetUsingHurdles().size(), 8u);
  EXPECT_TRUE(objects->IsPerformanceCareZone());
}

TEST_F(MapStreaming, ADecorationFollowsItsOptions) {
  EXPECT_EQ(LandDeco::CollectionOf("DECO_BG4_TILE_2_B"), "4_2");
  EXPECT_EQ(LandDeco::CollectionOf("DECO_BG0_TILE_1_A"), "2_1");
  EXPECT_EQ(LandDeco::CollectionOf("DECO_BG4"), "");

  Player& runner = AddDriver();
  // The collection must be loaded first, or the decoration has no frame to show.
  objects->GetDecoSpriteCollectionData("1_1", true);
  Load(Flat(2), "2:DECO_BG1_1_T:SCR#Y;SCRV#0.5;LX#3;Z#-40;SCL#big");
  objects->DrawMap(0);
  LandDeco& deco = *objects->GetNode().GetComponentInChildren<LandDeco>();
  const Ref<Sprite> sprite = deco.GetNode().GetComponentInChildren<Sprite>();
  ASSERT_TRUE(sprite && sprite->Frame());
  runner.SetX(13);
  deco.Refresh(runner);
  // LX puts the decoration at 3, and with SCRV 0.5 it follows half of the runner's lead: 3 + (13 -
  // 3) * 0.5 = 8. Row 2 gives the height 3.2, and the unreadable scale "big" counts as 1.
  EXPECT_EQ(deco.GetXWithBody(), 8);
  EXPECT_LT(glm::distance(sprite->GetNode().WorldPosition(), Vec3(8, 3.2f, -40)), 0.1f);
  EXPECT_EQ(sprite->GetNode().WorldScale().x, 1);
  EXPECT_EQ(sprite->sortingOrder, 11);

  deco.Init("DECO_BG2_1_T", 0, 0, {});
  EXPECT_FALSE(sprite->IsActiveSelf()) << "its collection is not loaded";
}

TEST_F(MapStreaming, APlantSwaysToBothSides) {
  // Equal limits for the term leave no room for chance: one sway takes two seconds. Sixteen frames
  // of 0.125 seconds cover it, and a sample each half second finds the two extremes and the
  // upright positions between them.
  Assets::Current().MountFiles(
      {{"Plant.prefab",
        R"(<sprite with="SkewController LandInteractiveDeco" skew="." termSecMin="2" termSecMax="2"/>)"}});
  const Ref<Node> plant = Templates::Instantiate("Plant");
  std::vector<float> leans;
  for (int frame = 1; frame <= 16; ++frame) {
    StageClock::Get().time = frame * 0.125f;
    world.Step();
    if (frame % 4 == 0) leans.push_back(plant->GetComponent<SkewController>()->GetHorizontalSkew());
  }
  EXPECT_EQ(leans, (std::vector{0.1f, 0.0f, -0.1f, 0.0f}));
}

TEST(CameraOptions, ReadOnlyWhatIsGiven) {
  // An unreadable offset stays unset instead of becoming 0. C_VPY switches the limits on, with -1
  // for the missing minimum, and C_COMEY#N makes the given value 3 count as 0.
  GamePlayCameraOptions camera(
      ParseElementOptions("C_SIZE#20;C_OFFSET#x;C_SEC#1;C_VPY#Y;C_VPY_MAX#0.7;C_COMEY#N;C_COMEY_VAL#3"));
  EXPECT_EQ(camera.cameraSize, 20);
  EXPECT_FALSE(camera.cameraOffsetX || camera.cameraFixPosY);
  EXPECT_EQ(camera.cameraComePosY, 0);
  EXPECT_EQ(camera.limitViewPortY->max, 0.7f);
  EXPECT_EQ(camera.limitViewPortY->min, -1);

  // Setting new options clears the old ones, so C_SEC#1 gives way to the default of 0.4.
  camera.SetDatas({});
  EXPECT_FALSE(camera.cameraSize || camera.limitViewPortY);
  EXPECT_EQ(camera.cameraTotalSec, 0.4f);
}

}  // namespace
}  // namespace tambrel
