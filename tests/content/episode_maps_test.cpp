// The episodes' runs, as packed: that each can be run from its start to its finish with no ability, that the panel
// counts once more before each finish, that the first runs teach what they promise, and that every speech bubble and
// hint they fire has its lines.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "drive/autoplay.h"
#include "drive/autoplay/routes.h"
#include "engine/base/strings.h"
#include "records/tables/dialogue_rows.h"
#include "records/tables/parsing.h"
#include "records/tables/stage_rows.h"
#include "run/stage/game_element_data.h"
#include "run/stage/map_data_manager.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

// The runs of a chapter: its second stage is told in the lobby.
constexpr int kRunsOfChapter[] = {1, 3, 4};
// Episodes do not change the pace.
constexpr float kSpeed = MapDataManager::BASE_SPEED;
constexpr float kShortestSec = 20;
constexpr float kLongestSec = 60;

std::vector<std::string> RunIds() {
  std::vector<std::string> ids;
  for (int episode = 1; episode <= 8; ++episode) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
      for (const int run : kRunsOfChapter) ids.push_back(fmt::format("{}_{}_{}", episode, chapter, run));
    }
  }
  return ids;
}

struct Trigger {
  int column = 0;
  const GameElementData* element = nullptr;

  std::string Option(std::string_view key) const {
    const std::string* value = element->GetOptionData(key);
    return value ? *value : std::string();
  }
};

class EpisodeMaps : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    map = Node::Create("map")->AddComponent<MapDataManager>();
  }

  void Load(std::string_view id) {
    const std::vector<std::string> groups = {fmt::format("G_EP{}_Start", id), fmt::format("G_EP{}_Middle", id),
                                             fmt::format("G_EP{}_Finish", id)};
    ResourceManager::Instance()->LoadMapData_Test(groups, [this](std::shared_ptr<GameMapData> chain) {
      GamePlayData::Get().readyMapData = std::move(chain);
      map->LoadMapData();
    });
  }

  // The column up to which a runner with no ability can come without a hit.
  int Reach(int goal) const {
    const Outlook outlook(*map, 0, goal, kSpeed);
    Forecast forecast(outlook);
    const Figure start{.y = MapDataManager::LAND_HEIGHT};
    return MapDataManager::GetPosXToMapIndex(FurthestUnhurt(forecast, start, goal * MapDataManager::TILE_SIZE));
  }

  // The triggers of the loaded run whose code starts so, in the order the runner meets them.
  std::vector<Trigger> Triggers(std::string_view code, int upTo) const {
    std::vector<Trigger> found;
    for (int column = 0; column <= upTo; ++column) {
      for (const GameElementData& element : map->GetGameElementDatas(column)) {
        if (element.elementCode == code) found.push_back({column, &element});
      }
    }
    return found;
  }

  Ref<MapDataManager> map;
};

TEST_F(EpisodeMaps, EveryRunCanBePassedUnhurtAtTheEpisodePaceAndCountsItsMissionsBeforeTheFinish) {
  for (const std::string& id : RunIds()) {
    SCOPED_TRACE(id);
    Load(id);
    const GameElementData* go = map->FindGoTriggerGameElementData(0);
    const GameElementData* end = map->FindEndTriggerGameElementData(0);
    ASSERT_TRUE(go && end);
    EXPECT_GE(Reach(end->indexX), end->indexX);
    const float seconds = static_cast<float>(end->indexX - go->indexX) * MapDataManager::TILE_SIZE / kSpeed;
    EXPECT_GE(seconds, kShortestSec);
    EXPECT_LE(seconds, kLongestSec);

    // What the coin and star missions ask for lies on the way, with a fifth to spare.
    int coins = 0;
    int stars = 0;
    for (int column = go->indexX; column <= end->indexX; ++column) {
      for (const GameElementData& element : map->GetGameElementDatas(column)) {
        const std::string* wing = element.GetOptionData("WG");
        if (element.elementCode.starts_with("C_")) ++coins;
        if (element.elementCode.starts_with("S_") && !(wing && *wing == "Y")) ++stars;
      }
    }
    const EpisodeStageDetailData* row = Tables().GetEpisodeStageData(id);
    ASSERT_TRUE(row);
    for (const std::string& mission : row->missions) {
      const std::vector<std::string> parts = Split(mission, ':');
      ASSERT_EQ(parts.size(), 2u) << mission;
      const int goal = Util::ParseInt(parts[1]);
      if (parts[0] == "COIN") EXPECT_GE(coins * 4, goal * 5) << mission << " of " << coins;
      if (parts[0] == "STAR") EXPECT_GE(stars * 4, goal * 5) << mission << " of " << stars;
    }

    const std::vector<Trigger> counts = Triggers("TRG_EI", end->indexX);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_GT(counts[0].column, go->indexX);
    EXPECT_LT(counts[0].column, end->indexX);
  }
}

TEST_F(EpisodeMaps, TheFirstRunTeachesAJumpALeapAHoldAndAHintInWords) {
  Load("1_1_1");
  const GameElementData* end = map->FindEndTriggerGameElementData(0);
  ASSERT_TRUE(end);
  std::map<std::string, std::vector<Trigger>> byCondition;
  for (const Trigger& hint : Triggers("TRG_TUTO", end->indexX)) byCondition[hint.Option("CONDITION")].push_back(hint);

  ASSERT_GE(byCondition["JUMP"].size(), 2u);
  // The hold ends at the trigger after it.
  ASSERT_EQ(byCondition["TOUCHING"].size(), 1u);
  EXPECT_EQ(byCondition["TOUCHING"][0].Option("TYPE"), "RAINBOW");
  const std::vector<Trigger> holdEnds = Triggers("TRG_TUTORAINBOWOFF", end->indexX);
  ASSERT_EQ(holdEnds.size(), 1u);
  EXPECT_GT(holdEnds[0].column, byCondition["TOUCHING"][0].column);
  // A hint in words is shown and taken away by the same id, and shows a face beside its line.
  ASSERT_EQ(byCondition["TEXT"].size(), 2u);
  const std::string textId = byCondition["TEXT"][0].Option("TEXTID");
  EXPECT_EQ(byCondition["TEXT"][1].Option("TEXTID"), textId);
  const std::vector<std::string> parts = Split(TextDataManager::GetText(textId), '|');
  ASSERT_EQ(parts.size(), 2u) << textId;
  EXPECT_TRUE(parts[0].starts_with("NPC_"));
  EXPECT_FALSE(parts[1].empty());
  EXPECT_TRUE(byCondition["SKILL"].empty());

  Load("1_1_3");
  const GameElementData* skillEnd = map->FindEndTriggerGameElementData(0);
  ASSERT_TRUE(skillEnd);
  const std::vector<Trigger> hints = Triggers("TRG_TUTO", skillEnd->indexX);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].Option("CONDITION"), "SKILL");
}

TEST_F(EpisodeMaps, EveryBubbleAndHintThatARunFiresHasItsLines) {
  for (const std::string_view key :
       {"TEXT_TUTO_TRG_JUMP_2", "TEXT_TUTO_TRG_TAP_2", "TEXT_TUTO_TRG_RAINBOW_2", "TEXT_TUTO_TRG_SKILL_1"}) {
    EXPECT_TRUE(TextDataManager::HasText(key)) << key;
  }
  std::set<std::string> speakers;
  for (const std::string& id : RunIds()) {
    SCOPED_TRACE(id);
    Load(id);
    const GameElementData* end = map->FindEndTriggerGameElementData(0);
    ASSERT_TRUE(end);
    for (const Trigger& hint : Triggers("TRG_TUTO", end->indexX)) {
      EXPECT_TRUE(TextDataManager::HasText(hint.Option("TEXTID"))) << hint.Option("TEXTID");
    }
    for (const Trigger& bubble : Triggers("TRG_SB", end->indexX)) {
      const std::vector<TextBoxData> rows = Tables().GetTextBoxDatas(bubble.Option("S_ID"));
      ASSERT_FALSE(rows.empty()) << bubble.Option("S_ID");
      for (const TextBoxData& row : rows) {
        EXPECT_TRUE(TextDataManager::HasText(row.textId)) << row.textId;
        speakers.insert(row.target.starts_with("NPC_") ? "NPC" : row.target);
      }
    }
  }
  // The player, the guide and one friend running alongside.
  EXPECT_TRUE(speakers.contains("PLAYER"));
  EXPECT_TRUE(speakers.contains("NPC"));
  EXPECT_EQ(speakers.size(), 3u);
}

}  // namespace
}  // namespace tambrel
