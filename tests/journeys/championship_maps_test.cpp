// The championship's own maps: that they can be played, and are as long as a stage should be.

#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "drive/autoplay.h"
#include "drive/autoplay/routes.h"
#include "engine/render/sprite_collection.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land_deco.h"
#include "run/stage/map_data_manager.h"
#include "support/essentials.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// Stages are numbered from 1 and looked up by that number as text, "1" to "25".
constexpr int kStages = 25;
constexpr int kWorlds = 8;

// Holds one map component that each Load fills again, so Reach and the trigger lookups answer for
// the chain loaded last.
class ChampionshipMaps : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    map = Node::Create("map")->AddComponent<MapDataManager>();
  }

  // LoadMapData takes no argument and finds its chain in GamePlayData, so the chain has to be put
  // there first.
  void Load(std::shared_ptr<GameMapData> chain) {
    GamePlayData::Get().readyMapData = std::move(chain);
    map->LoadMapData();
  }

  // The column up to which a runner with no ability can come without a hit.
  int Reach(int goal, float speed) const {
    // The search works in world positions: the goal column is multiplied by the tile size going
    // in, and the furthest x is turned back into a column coming out. A result at or past the goal
    // means that the course can be passed.
    const Outlook outlook(*map, 0, goal, speed);
    Forecast forecast(outlook);
    const Figure start{.y = MapDataManager::LAND_HEIGHT};
    return MapDataManager::GetPosXToMapIndex(FurthestUnhurt(forecast, start, goal * MapDataManager::TILE_SIZE));
  }

  Ref<MapDataManager> map;
};

TEST_F(ChampionshipMaps, EveryStageCanBePassedUnhurtAtItsSpeed) {
  for (int number = 1; number <= kStages; ++number) {
    const ChampionshipData& stage = *Tables().GetChampionshipData(std::to_string(number));
    // The worlds differ only in their decorations, so they take turns.
    for (const int choice : {0, 1}) {
      // Counts from 0. Stage 1 takes worlds 2 and 3, stage 2 takes 4 and 5, stage 4 wraps round to
      // 0 and 1, so any four stages in a row meet all eight. The background names count from 1,
      // hence the + 1 below.
      const int world = (number * 2 + choice) % kWorlds;
      const std::string middle = stage.GetMiddleMap(world, 0);
      SCOPED_TRACE(fmt::format("{}, choice {}", middle, choice));
      const ChampionshipMapData& ends = *Tables().GetChampionshipMapData(fmt::format("BG{}_1", world + 1));
      // The checks below read the map straight away, so they rely on the callback having run
      // before this call returns.
      ResourceManager::Instance()->LoadMapData_Test(
          {ends.GetShortStartMap(0), middle, ends.GetFinishMap(0)},
          [this](std::shared_ptr<GameMapData> chain) { Load(std::move(chain)); }, fmt::format("TEST:{}", choice));

      const int end = map->FindEndTriggerGameElementData(0)->indexX;
      EXPECT_GE(Reach(end, stage.speed), end);
      // Only the stretch between the go and end triggers counts, not the run-up before it. Its
      // length over the stage's speed must come to between 24 and 36.
      const int columns = end - map->FindGoTriggerGameElementData(0)->indexX;
      EXPECT_NEAR(columns * MapDataManager::TILE_SIZE / stage.speed, 30, 6);
    }
  }
}

TEST_F(ChampionshipMaps, EveryBackgroundDrawsOneDecorationAtEachPlaceOfItsWorldsMaps) {
  constexpr int kVariants = 3;
  const ChampionshipData& stage = *Tables().GetChampionshipData("4");
  for (int world = 1; world <= kWorlds; ++world) {
    for (int variant = 1; variant <= kVariants; ++variant) {
      const std::string background = fmt::format("BG{}_{}", world, variant);
      SCOPED_TRACE(background);
      const ChampionshipMapData& ends = *Tables().GetChampionshipMapData(background);
      ResourceManager::Instance()->LoadMapData_Test(
          {ends.GetShortStartMap(0), stage.GetMiddleMap(world - 1, 0), ends.GetFinishMap(0)},
          [this](std::shared_ptr<GameMapData> chain) { Load(std::move(chain)); }, "TEST:0");

      // A run of this one background loads its decorations as a championship does.
      const Ref<GameObjectManager> objects = Node::Create("objects")->AddComponent<GameObjectManager>();
      const Ref<GamePlay> run = Node::Create("GamePlay")->AddComponent<GamePlay>();
      run->SetEnabled(false);
      // Only this background is listed, so its maps have to find their decorations among its own
      // themes.
      GamePlayData::Get().readyChampionShipBgs = {{background, ends.tileThemes}};
      run->LoadChampionShipDecos();

      // Places are distinct while drawn counts every element with a sprite. Two drawable
      // decorations on one place give 2 against 1 and fail, as does a lone one without a sprite, 0
      // against 1.
      std::set<std::pair<int, int>> places;
      int drawn = 0;
      for (int column = 0; column <= map->GetMapEndIndexX(); ++column) {
        for (const GameElementData& element : map->GetGameElementDatas(column)) {
          if (!element.elementCode.starts_with("DECO_")) continue;
          places.emplace(column, element.GetIndexY());
          const SpriteCollectionPtr collection =
              objects->GetDecoSpriteCollectionData(LandDeco::CollectionOf(element.elementCode), false);
          if (collection && collection->FindSprite(element.elementCode)) ++drawn;
        }
      }
      // Without this, a map with no decorations would pass the next check as 0 equal to 0.
      EXPECT_GT(places.size(), 10u);
      EXPECT_EQ(drawn, std::ssize(places));
      // Both go at once, before the next background creates its own pair.
      objects->GetNode().DestroyNow();
      run->GetNode().DestroyNow();
    }
  }
}

TEST_F(ChampionshipMaps, TheSearchFindsNoWayPastWhatCannotBePassed) {
  const std::string beyondLeaps(32, ' ');
  // A gap of 32 columns, ground that continues 14 rows higher, and 24 columns filled with one
  // element just above the ground.
  for (const std::string& course :
       {"0 |====" + beyondLeaps + "====|", std::string("14 |    ====|\n0 |====|"),
        std::string("A = STK\n2 |AAAAAAAAAAAAAAAAAAAAAAAA|\n0 |========================|")}) {
    Load(BuildCourse(course));
    // The goal lies 60 columns past the start, and the search must give up between 5 columns
    // before the start and 35 after it, well short of that goal.
    EXPECT_NEAR(Reach(kCourseStartColumn + 60, 30), kCourseStartColumn + 15, 20) << course;
  }
}

using Autoplaying = RunTest;

TEST_F(Autoplaying, ANewRunnerClearsTheFirstThreeStages) {
  Start({});
  // Read before the run, since the last checks compare against it: the runner may end with more
  // lives, but not fewer.
  const int lives = Runner().GetLife();
  Autoplay(*driver, 130, [] { return Stage().GetChampionShipStageNum() > 3; });

  // Autoplay's condition turns true as soon as the stage number passes 3, so exactly 4 means that
  // three stages were cleared. Any other number prints the state of the run.
  EXPECT_EQ(Stage().GetChampionShipStageNum(), 4) << DescribeRun();
  EXPECT_GE(Runner().GetLife(), lives);
  EXPECT_GT(Score(), Tables().GetChampionshipCutLineScore(3));
}

}  // namespace
}  // namespace tambrel
