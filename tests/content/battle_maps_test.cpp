// The daily battles, as packed: that each row names its kind, texts, pictures and a world that exists, and that every
// choice of its maps can be run from the gate to the flag without a hit in about a minute.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/autoplay.h"
#include "drive/autoplay/routes.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_collection.h"
#include "records/tables/parsing.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/map_data_manager.h"
#include "support/essentials.h"
#include "support/player_state.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using PlayType = BattleData::BattlePlayType;
using SubType = BattleData::BattleSubPlayType;

struct Row {
  std::string_view type;
  PlayType play;
  SubType sub;
  std::string_view mode;
  std::string_view subMode;
};

constexpr Row kRows[] = {
    {"SPEEDRUN", PlayType::Speedrun, SubType::None, PlayMode::kSpeedRun, ""},
    {"SURVIVAL", PlayType::Survival, SubType::None, PlayMode::kSurvivor, ""},
    {"SURVIVAL_REDZONE", PlayType::Survival, SubType::RedZone, PlayMode::kSurvivor, SubPlayMode::kRedZone},
    {"HUNTING", PlayType::Hunting, SubType::None, PlayMode::kHunting, ""},
    {"HUNTING_BOOMERANG", PlayType::Hunting, SubType::Boomerang, PlayMode::kHunting, SubPlayMode::kBoomerang},
};

// Races run in real time, so a battle lasts about a minute from its gate to its flag.
constexpr float kShortestSec = 60;
constexpr float kLongestSec = 90;
// The maps of a line that the tests try in turn: with a key, a battle's racers all take the one its digit names.
constexpr int kAlternatives = 2;

class BattleMaps : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    map = Node::Create("map")->AddComponent<MapDataManager>();
  }

  static const BattleData& Battle(std::string_view type) {
    const BattleData* battle = Tables().GetBattleData(type);
    EXPECT_TRUE(battle) << type;
    static const BattleData kNone;
    return battle ? *battle : kNone;
  }

  void Load(const std::vector<std::string>& groups, const std::string& key) {
    ResourceManager::Instance()->LoadMapData_Test(
        groups,
        [this](std::shared_ptr<GameMapData> chain) {
          GamePlayData::Get().readyMapData = std::move(chain);
          map->LoadMapData();
        },
        key);
  }

  // The column up to which a runner with no ability can come without a hit.
  int Reach(int goal, float speed) const {
    const Outlook outlook(*map, 0, goal, speed);
    Forecast forecast(outlook);
    const Figure start{.y = MapDataManager::LAND_HEIGHT};
    return MapDataManager::GetPosXToMapIndex(FurthestUnhurt(forecast, start, goal * MapDataManager::TILE_SIZE));
  }

  std::set<std::string> MonsterCodes(int lastColumn) const {
    std::set<std::string> codes;
    for (int column = 0; column <= lastColumn; ++column) {
      for (const GameElementData& element : map->GetGameElementDatas(column)) {
        if (element.elementType == GameElementData::ElementType::MONSTER) codes.insert(element.elementCode);
      }
    }
    return codes;
  }

  Ref<MapDataManager> map;
};

TEST_F(BattleMaps, EveryRowNamesItsKindTextsPicturesAndAWorldThatExists) {
  const SpriteCollectionPtr sprites = SpriteCollection::Load("UI");
  std::set<std::string> difficulties;
  for (const Row& expected : kRows) {
    SCOPED_TRACE(expected.type);
    const BattleData& battle = Battle(expected.type);
    EXPECT_EQ(battle.battleGameType, BattleData::BattleGameType::Multi);
    EXPECT_EQ(battle.battlePlayType, expected.play);
    EXPECT_EQ(battle.battleSubPlayType, expected.sub);
    EXPECT_TRUE(battle.isCharacterObject);
    difficulties.insert(battle.difficulty);
    EXPECT_NE(BattleData::GetHexColorByDifficulty(battle.difficulty), "ffffff") << battle.difficulty;

    for (const std::string& text : {battle.typeText, battle.title, battle.desc}) {
      EXPECT_TRUE(TextDataManager::HasText(text)) << text;
    }
    // The badge's short name is shown as it stands, in every language.
    EXPECT_FALSE(battle.iconText.empty());
    EXPECT_FALSE(TextDataManager::HasText(battle.iconText)) << battle.iconText;
    // The hub shows the title's first part alone, and the result both.
    EXPECT_EQ(Split(TextDataManager::GetText(battle.title), '|').size(), 2u) << battle.title;
    EXPECT_TRUE(sprites->FindSprite(battle.typeIcon)) << battle.typeIcon;
    EXPECT_TRUE(sprites->FindSprite(battle.icon)) << battle.icon;
    EXPECT_EQ(battle.iconColor.size(), 6u);

    ASSERT_FALSE(battle.backgrounds.empty());
    for (const std::string& background : battle.backgrounds) {
      const std::vector<std::string> parts = Split(background, ';');
      ASSERT_EQ(parts.size(), 2u) << background;
      const ChampionshipMapData* world = Tables().GetChampionshipMapData(parts[0]);
      ASSERT_TRUE(world) << background;
      EXPECT_EQ(std::vector{Util::ParseInt(parts[1])}, world->tileThemes) << background;
    }
  }
  EXPECT_EQ(difficulties, (std::set<std::string>{"EASY", "NORMAL", "HARD", "REVERSE"}));
  // A ride that the battle hands out is named bare; with its costume it would read as a character.
  EXPECT_EQ(Battle("SURVIVAL_REDZONE").ride, "R002");
  EXPECT_EQ(Battle("SURVIVAL_REDZONE").character, "");
}

TEST_F(BattleMaps, EveryRowStartsThroughTheLauncherInItsModeAndWorldWithAStartMiddleAndFinish) {
  const PlaySetting team = SignInSamplePlayer().CurPlaySetting();
  for (const Row& row : kRows) {
    for (const std::string key : {"00000", "73951"}) {
      SCOPED_TRACE(fmt::format("{} key {}", row.type, key));
      GameData::Get().battleID = row.type;
      GameStartManager::Instance()->StartBattleGame({key}, team);
      ASSERT_TRUE(SceneManager::Instance()->IsLoading());
      const GamePlayData& play = GamePlayData::Get();
      EXPECT_EQ(play.readyPlayMode, row.mode);
      EXPECT_EQ(play.readySubPlayMode, row.subMode);
      EXPECT_TRUE(std::ranges::any_of(Battle(row.type).backgrounds, [&](const std::string& each) {
        return each.starts_with(play.readyBgCode + ";");
      })) << play.readyBgCode;
      const std::vector<std::string>& names = ResourceManager::Instance()->GetMapNameList();
      ASSERT_EQ(names.size(), 5u);
      EXPECT_TRUE(names.front().ends_with("Start") || names.front().starts_with("BattleStart")) << names.front();
      EXPECT_TRUE(names.back().starts_with("BattleFinish")) << names.back();
      EXPECT_EQ(play.readyMapData->landDatas.size(), names.size());
    }
  }
}

TEST_F(BattleMaps, EveryChoiceOfMapsCanBePassedUnhurtInAboutAMinute) {
  for (const Row& row : kRows) {
    const BattleData& battle = Battle(row.type);
    ASSERT_FALSE(battle.startMaps.empty());
    ASSERT_EQ(battle.finishMaps.size(), battle.startMaps.size());
    for (size_t ends = 0; ends < battle.startMaps.size(); ++ends) {
      for (const std::string& middle : battle.mapGroups) {
        for (int choice = 0; choice < kAlternatives; ++choice) {
          SCOPED_TRACE(fmt::format("{} {} choice {}", row.type, middle, choice));
          Load({battle.startMaps[ends], middle, battle.finishMaps[ends]}, fmt::format("TEST:{}", choice));
          const GameElementData* go = map->FindGoTriggerGameElementData(0);
          const GameElementData* end = map->FindEndTriggerGameElementData(0);
          ASSERT_TRUE(go && end);
          const float speed = MapDataManager::BASE_SPEED;
          EXPECT_GE(Reach(end->indexX, speed), end->indexX);
          const float seconds = static_cast<float>(end->indexX - go->indexX) * MapDataManager::TILE_SIZE / speed;
          EXPECT_GE(seconds, kShortestSec);
          EXPECT_LE(seconds, kLongestSec);
        }
      }
    }
  }
}

TEST_F(BattleMaps, ASpeedRunLeavesNothingToChanceSoThatEveryRacerRunsTheSameLand) {
  const BattleData& battle = Battle("SPEEDRUN");
  for (const TextList* groups : {&battle.startMaps, &battle.mapGroups, &battle.finishMaps}) {
    ASSERT_EQ(groups->size(), 1u);
    const std::string text = ResourceManager::Instance()->LoadMapData("gmap", groups->front());
    ASSERT_FALSE(text.empty()) << groups->front();
    EXPECT_FALSE(Contains(text, "|")) << groups->front() << ":\n" << text;
  }
}

TEST_F(BattleMaps, HuntingMapsCarryWhatThePointsTableScores) {
  // Each kind of score: plain monsters, the two worth double, the golden pico and the green one that takes points away.
  const std::set<std::string> scored = {"MONS_1_1", "MONS_2_1", "MONS_3_1", "MONS_4_1",
                                        "MONS_5_1", "PCO_1",    "PCO_2",    "PCO_3"};
  for (const std::string_view type : {"HUNTING", "HUNTING_BOOMERANG"}) {
    const BattleData& battle = Battle(type);
    for (const std::string& middle : battle.mapGroups) {
      SCOPED_TRACE(fmt::format("{} {}", type, middle));
      Load({battle.startMaps[0], middle, battle.finishMaps[0]}, "TEST:0");
      const std::set<std::string> codes = MonsterCodes(map->FindEndTriggerGameElementData(0)->indexX);
      for (const std::string& code : scored) EXPECT_TRUE(codes.contains(code)) << code;
    }
  }
}

using BattleRuns = RunTest;

// Each battle as the launcher starts it, on a screen of its own: past the gate, its world and land come into view and
// a runner who plays them well is still running a quarter of a minute on.
TEST_F(BattleRuns, EachBattleRunsInItsWorldFromItsGate) {
  constexpr float kPlaySec = 15;
  Launch();
  Play("signin");
  kArtShots.UseLanguage();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    GameData::Get().battleID = row.type;
    const Ref<GamePlay> earlier = GamePlay::Instance();
    GameStartManager::Instance()->StartBattleGame({"37"}, GameData::Get().CurPlaySetting());
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run != earlier && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
        },
        "the runner to set off");
    EXPECT_EQ(GamePlayData::Get().readyPlayMode, row.mode);
    const int gate = MapDataManager::Instance()->FindGoTriggerGameElementData(0)->indexX;
    Autoplay(*driver, kPlaySec);
    EXPECT_FALSE(Stage().IsGameEndProcessing()) << DescribeRun();
    EXPECT_GT(Runner().GetIndexX(), gate + 200) << DescribeRun();
    kArtShots.Take(*driver, fmt::format("battle_{}", row.type));
  }
}

// The red wall sets off at the runner's pace: one who takes no hit keeps ahead of it all the way to the flag.
TEST_F(BattleRuns, ARunnerWhoTakesNoHitOutrunsTheRedWallToTheFlag) {
  Launch();
  Play("signin");
  GameData::Get().battleID = "SURVIVAL_REDZONE";
  GameStartManager::Instance()->StartBattleGame({"37"}, GameData::Get().CurPlaySetting());
  driver->Until([] { return GamePlay::Instance() && Stage().isGameStarted; }, "the race to start");
  const int flag = MapDataManager::Instance()->FindEndTriggerGameElementData(0)->indexX;
  Autoplay(*driver, kLongestSec + 10, [&] { return Runner().GetIndexX() >= flag || Runner().IsDying(); });
  EXPECT_FALSE(Runner().IsDying()) << DescribeRun();
  EXPECT_GE(Runner().GetIndexX(), flag) << DescribeRun();
}

}  // namespace
}  // namespace tambrel
