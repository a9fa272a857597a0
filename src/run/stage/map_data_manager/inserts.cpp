// Puts columns into the middle of a built stage, and takes them out again.

#include <algorithm>

#include "run/stage/map_data_manager.h"

namespace tambrel {

void MapDataManager::InsertMapForCalculateZone(int index, int addLandNum) {
  const int start = FindFieldStart(index);
  if (start >= 1 && addLandNum >= 1) InsertFlatBlocks(start, addLandNum, LandTheme::kCalculateZone);
}

int MapDataManager::FindFieldStart(int fromIndex) const {
  for (int index = std::max(fromIndex, 0); index < TileCount(); ++index) {
    if (gameLandDatas[index].IsHeader()) return index;
  }
  return -1;
}

// Land on the row of a gap would be a gap as well, so there it goes on from the last land.
int MapDataManager::RowForInsert(int index) const {
  while (index > 0 && gameLandDatas[index].IsCliff()) --index;
  return gameLandDatas[index].GetIndexY(true);
}

void MapDataManager::InsertFlatBlocks(int index, int blockCount, int theme) {
  const int count = blockCount * kBlockTiles;
  const GameLandData flat{.indexY = RowForInsert(index), .theme = theme, .isInserted = true};
  SyncLandAndElementDatas();
  gameLandDatas.insert(gameLandDatas.begin() + index, count, flat);
  gameElementDatas.insert(gameElementDatas.begin() + index, count, {});
  for (int i = 0; i < count; ++i) gameLandDatas[index + i].baseTileIndex = i % kBlockTiles;
  RenumberFrom(index, count);
}

void MapDataManager::RemoveColumns(int index, int count) {
  SyncLandAndElementDatas();
  gameLandDatas.erase(gameLandDatas.begin() + index, gameLandDatas.begin() + index + count);
  gameElementDatas.erase(gameElementDatas.begin() + index, gameElementDatas.begin() + index + count);
  RenumberFrom(index, -count);
}

void MapDataManager::RenumberFrom(int index, int count) {
  for (int column = index; column < TileCount(); ++column) {
    gameLandDatas[column].indexX = column;
    for (GameElementData& element : gameElementDatas[column]) element.indexX = column;
  }
  for (int& mapStart : stageLimitIndexes) {
    if (mapStart >= index) mapStart += count;
  }
  // The current big stage moves as a whole, so that its length stays the same.
  for (std::vector<int>* limits : {&bigStageStartIndexes, &bigStageEndIndexes}) {
    for (size_t stage = nowBigStageIndex; stage < limits->size(); ++stage) (*limits)[stage] += count;
  }
}

}  // namespace tambrel
