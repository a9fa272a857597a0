// The end of a boss stage, which begins wherever the boss falls.

#include <algorithm>

#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {

void MapDataManager::BossFinishMapDatas(int startIndexX, int endIndexX) {
  GameObjectManager& objects = *GameObjectManager::Instance();
  const int finishLandIndex = startIndexX - 3;
  // The finish's land takes the place of the stage's from its first tile on. Land drawn beyond that is drawn again;
  // the stage's own land before it is still drawn as the runner comes, so that it runs on to the finish over land,
  // never over tiles that were passed over undrawn.
  const bool isFullyBuilt = objects.GetLandBuildedIndex() >= TileCount();
  if (!isFullyBuilt && objects.GetLandBuildedIndex() > finishLandIndex) objects.SetLandBuildedIndex(finishLandIndex);
  const GameMapData& chain = *nowGameMapData;
  SetFinishMapDatas_Land(chain.landDatas.back(), chain.optionDatas.back(),
                         isFullyBuilt ? objects.GetLandBuildedIndex() : finishLandIndex);
  SetFinishMapDatas(chain.elementDatas.back(), startIndexX, endIndexX);
}

void MapDataManager::SetFinishMapDatas_Land(std::string_view landLine, std::string_view optionLine, int fromIndex) {
  if (fromIndex >= TileCount()) return;
  gameLandDatas.resize(std::max(fromIndex, 0));
  AddLandDatas(landLine, optionLine);
}

void MapDataManager::SetFinishMapDatas(std::string_view elementLine, int startIndexX, int endIndexX) {
  gameElementDatas.clear();
  finishGameElementDatas.clear();
  AddElementDatas(elementLine, finishGameElementDatas, startIndexX);
  finishMapStartIndex = startIndexX;
  finishMapEndIndex =
      startIndexX < endIndexX ? endIndexX : startIndexX + static_cast<int>(finishGameElementDatas.size()) - 1;
}

void MapDataManager::ClearGameLandDatas(int indexX) {
  gameLandDatas.resize(std::clamp(indexX, 0, TileCount()));
  gameElementDatas.clear();
}

}  // namespace tambrel
