// The end of a boss stage, which begins wherever the boss falls.

#include <algorithm>

#include "stage/game_object_manager.h"
#include "stage/map_data_manager.h"

namespace tambrel {

void MapDataManager::BossFinishMapDatas(int startIndexX, int endIndexX) {
  GameObjectManager& objects = *GameObjectManager::Instance();
  // Rewinds building to three columns before the start, so 120 gives 117. Once building has
  // reached the tile count the index stays, and the land step below then returns without changes.
  if (objects.GetLandBuildedIndex() < TileCount()) objects.SetLandBuildedIndex(startIndexX - 3);
  const GameMapData& chain = *nowGameMapData;
  // Reads the index again because the line above may have moved it. The last line of each list is
  // used, so none may be empty.
  SetFinishMapDatas_Land(chain.landDatas.back(), chain.optionDatas.back(), objects.GetLandBuildedIndex());
  SetFinishMapDatas(chain.elementDatas.back(), startIndexX, endIndexX);
}

void MapDataManager::SetFinishMapDatas_Land(std::string_view landLine, std::string_view optionLine, int fromIndex) {
  if (fromIndex >= TileCount()) return;
  // A start below 3 gives a negative index, which would turn into a huge size without the max.
  gameLandDatas.resize(std::max(fromIndex, 0));
  AddLandDatas(landLine, optionLine);
}

void MapDataManager::SetFinishMapDatas(std::string_view elementLine, int startIndexX, int endIndexX) {
  gameElementDatas.clear();
  // The end below is counted from this list's size, so old entries must go first.
  finishGameElementDatas.clear();
  AddElementDatas(elementLine, finishGameElementDatas, startIndexX);
  finishMapStartIndex = startIndexX;
  // An end at or before the start is replaced by the last element's column: start 100 with 20
  // elements gives 119.
  finishMapEndIndex =
      startIndexX < endIndexX ? endIndexX : startIndexX + static_cast<int>(finishGameElementDatas.size()) - 1;
}

void MapDataManager::ClearGameLandDatas(int indexX) {
  gameLandDatas.resize(std::clamp(indexX, 0, TileCount()));
  gameElementDatas.clear();
}

}  // namespace tambrel
