#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/game_map_data.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "run/stage/game_element_data.h"
#include "run/stage/game_land_data.h"
#include "run/stage/game_map_option_data.h"

namespace tambrel {

struct CandyworldData;

// The stage's map: a tile of land and a list of elements for each column, read from a chain of map texts. Queries
// answer for any column: beyond the end the land runs flat. An element that is handed out is good until the map next
// changes, so copy what must last. Each heading below names the file in map_data_manager/ that holds its operations.
class MapDataManager final : public Component {
  COMPONENT(MapDataManager, Component);

 public:
  static constexpr float TILE_SIZE = 1.6f;
  // From a land's row up to the surface that one walks on.
  static constexpr float LAND_HEIGHT = 3.8f;
  static constexpr float BASE_SPEED = 30;

  static Ref<MapDataManager> Instance() { return InstanceSlot<MapDataManager>(); }

  void OnCreate() override { ClaimInstance(*this); }

  // --- loading ---

  // Builds the stage from the chain that the launcher left in the play parameters.
  void LoadMapData();
  // Appends maps to the running stage.
  void AddGameMapData(const GameMapData& newData);

  // --- geometry ---

  static int GetPosXToMapIndex(float posX);
  bool IsOutOfMapIndex(int index) const { return index < 0 || index >= TileCount(); }
  int GetMapEndIndexX() const { return TileCount() - 1; }
  GameLandData GetGameLandData(int index) const;
  // Has the land beyond the end go on like the last tile.
  void SetThemeEmptyGameLandData();

  bool IsCliffIndexX(int indexX) const;
  bool IsCliffPosX(float posX) const { return IsCliffIndexX(GetPosXToMapIndex(posX)); }
  bool IsInvisibleLandIndexX(int indexX) const;
  float GetGradient(int indexX) const { return GetGameLandData(indexX).GetGradient(); }
  static bool IsUnderGroundTile(const GameLandData& land) { return LandTheme::IsUnderground(land.theme); }
  // Whether the column begins higher, or lower, than the one before it ends.
  bool IsTierUpIndexX(int indexX, bool isWithStackNum = true) const;
  bool IsTierDownIndexX(int indexX, bool isWithStackNum = true) const;
  bool IsTierUpPosX(float posX) const { return IsTierUpIndexX(GetPosXToMapIndex(posX)); }
  bool IsTierDownPosX(float posX) const { return IsTierDownIndexX(GetPosXToMapIndex(posX)); }

  // -1 before the first column, and -100 over a gap.
  float GetLandingPosY(int index, float localPosX) const;
  float GetLandingPosY(float posX) const;
  bool IsInnerLand(float posX, float posY) const;
  // Whether something that has fallen into the column came down on its top, rather than against its side.
  bool IsCorrectLanding(float posX, float posLastX, float posY, float posLastY, int indexX) const;
  // The first whole x, from 5 units on, that has land; 0 when none is near.
  int FindNotLandHoleLand(float startPosX) const;

  void AddStackNum(int index, int stackNum);
  // Sets the stack itself, whereas AddStackNumTo stacks up to a row.
  void SetStackNumTo(int index, int stackNum);
  void AddStackNumTo(int index, int targetIndexY);
  // Land that has sunk. Only the latest columns are remembered.
  void SetLandHole(int index);
  bool IsLandHole(int index) const;

  // --- elements ---

  std::span<GameElementData> GetGameElementDatas(int index);
  // The revival point of the column at `posX`, which is made if there is none. Null for 0, and outside the map.
  const GameElementData* GetGameElementData(int posX);
  // The first from the column on, or null.
  const GameElementData* FindResurrectionGameElementData(int startIndex) const;
  const GameElementData* FindEndTriggerGameElementData(int startIndex) const;
  const GameElementData* FindGoTriggerGameElementData(int startIndex) const;
  // Whether a floating platform lies just below the place.
  bool IsLandableHurdleExist(int indexX, int indexY) const;

  // --- progress: a big stage reaches from a start trigger to an end trigger, over several maps ---

  // Each frame, with the runner's column.
  void RefreshGameOption(int indexX);
  // Where the next map begins; 0 on the last.
  int GetMaxIndex() const;
  std::string GetNowStageName() const;
  const std::string& GetNowStageTheme() const { return NowOptions().theme; }
  int GetNowOpeningType() const { return NowOptions().openingType; }
  float GetNowDotDamage() const { return NowOptions().dot; }
  // Through the big stage: at most 1, and below 0 before its start.
  float GetDistanceRate(int nowIndexX) const;
  // Through the map.
  float GetSmallStageDistanceRate(int nowIndexX) const;

  float GetNowSpeed() const { return playerSpeed; }
  void SetNowSpeed(float speed) { playerSpeed = speed; }
  void SetToBaseSpeed() { playerSpeed = BASE_SPEED; }

  // --- inserts ---

  // Inserts so many flat blocks of four tiles before the first field from `index` on.
  void InsertMapForCalculateZone(int index, int addLandNum);

  // --- bike_run: the candy world, a long flat stretch that is put in ahead of the runner ---

  void InsertBikeGameMapData(bool isFirstInsert);
  void BikeMapEnd();
  // What those two do to the map alone. `speed` decides how long the run stays empty; the cut brings the map that
  // stood there back under the runner.
  void InsertBikeRun(int runnerIndex, float speed, const std::string& characterId);
  void CutBikeRun(int runnerIndex);

  // --- finish_map ---

  // Replaces what lies ahead by the chain's last map. Its elements stand from `startIndexX` on, up to `endIndexX` if
  // that is greater.
  void BossFinishMapDatas(int startIndexX, int endIndexX);
  // Its two halves. The land stays as it is when it ends before `fromIndex`.
  void SetFinishMapDatas_Land(std::string_view landLine, std::string_view optionLine, int fromIndex);
  void SetFinishMapDatas(std::string_view elementLine, int startIndexX, int endIndexX);
  // Removes the land from the column on, and every element.
  void ClearGameLandDatas(int indexX);

 private:
  using ElementColumns = std::vector<std::vector<GameElementData>>;

  // Land is inserted in flat fields of this length.
  static constexpr int kBlockTiles = 4;

  int TileCount() const { return static_cast<int>(gameLandDatas.size()); }

  // --- loading ---
  void ClearAllDatas();
  void AddMap(std::string_view options, std::string_view lands, std::string_view elements);
  void AddLandDatas(std::string_view landLine, std::string_view optionLine);
  void AddLandField(std::string_view field, bool isCalculateZone);
  // `firstIndex` is the stage's column for the first of `columns`.
  void AddElementDatas(std::string_view elementLine, ElementColumns& columns, int firstIndex);
  void NoteBigStageLimit(const GameElementData& element);
  void SyncLandAndElementDatas() { gameElementDatas.resize(gameLandDatas.size()); }

  // --- smoothing: `index` is the first tile of the field that was just added ---
  void SmoothGap(int index);
  void SmoothStep(int index);

  // --- elements ---
  std::vector<GameElementData>* FindColumn(int index);
  const GameElementData* FindElement(std::string_view code, int startIndex) const;

  // --- linking ---
  // Links a hurdle, about to be added to `columns[column]`, to the platforms that end there, or starts a chain with it.
  static void LinkHurdle(GameElementData& hurdle, ElementColumns& columns, int column);

  // --- progress ---
  bool IsOnLastMap() const;
  const GameMapOptionData& NowOptions() const { return gameOptionDatas.at(nowStageIndex); }

  // --- inserts ---
  // -1 when there is none.
  int FindFieldStart(int fromIndex) const;
  int RowForInsert(int index) const;
  void InsertFlatBlocks(int index, int blockCount, int theme);
  void RemoveColumns(int index, int count);
  // After `count` columns have come in at `index`, or gone from there.
  void RenumberFrom(int index, int count);

  // --- bike_run ---
  void InsertSublandDatas(int indexX, int indexY);
  void InsertElementDatas(int indexX, std::span<const CandyworldData> candyRows);
  void PlaceCandyRow(const CandyworldData& row, int indexX, int heightSlot);

  std::shared_ptr<GameMapData> nowGameMapData;
  // By map: its options and its first column.
  std::vector<GameMapOptionData> gameOptionDatas;
  std::vector<int> stageLimitIndexes;
  // By column.
  std::vector<GameLandData> gameLandDatas;
  ElementColumns gameElementDatas;
  GameLandData emptyGameLandData;
  std::deque<int> gameLandHoleIndexes;
  // By big stage.
  std::vector<int> bigStageStartIndexes;
  std::vector<int> bigStageEndIndexes;

  int nowStageIndex = 0;
  int nowBigStageIndex = 0;
  float playerSpeed = BASE_SPEED;

  // The bike run's first column; 0 while there is none.
  int startBikeMapIndex = 0;
  int finishMapStartIndex = -1;
  int finishMapEndIndex = -1;
  ElementColumns finishGameElementDatas;
};

}  // namespace tambrel
