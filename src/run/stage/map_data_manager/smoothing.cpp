// Makes the land forgiving: it reaches two tiles further than it is drawn, into a gap and before a step.

#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// Lays a slope over a tile that lies so many tiles on from where the slope has its row's height.
void CarrySlope(GameLandData& tile, float gradient, int tilesOn) {
  if (gradient != 0) tile.SetLandingGradientManually(tilesOn * MapDataManager::TILE_SIZE * gradient, gradient);
}

}  // namespace

void MapDataManager::SmoothGap(int index) {
  const GameLandData& edge = gameLandDatas[index - 2];
  if (edge.IsCliff() || edge.IsInvisibleLand() || !gameLandDatas[index - 1].IsCliff()) return;

  const int row = edge.GetIndexY(true) + (edge.IsUphill() ? 2 : 0);
  for (const int tilesOn : {0, 1}) {
    GameLandData& tile = gameLandDatas[index - 1 + tilesOn];
    tile.ChangeCliffToSmallLand(row);
    CarrySlope(tile, edge.GetGradient(), tilesOn);
  }
}

void MapDataManager::SmoothStep(int index) {
  const GameLandData& first = gameLandDatas[index];
  const GameLandData& before = gameLandDatas[index - 1];
  const int row = first.indexY;

  if (IsTierUpIndexX(index)) {
    const bool isAfterCliff = before.IsCliff();
    for (const int tilesOn : {-1, -2}) {
      GameLandData& tile = gameLandDatas[index + tilesOn];
      if (isAfterCliff) {
        tile.ChangeCliffToSmallLand(row);
      } else {
        tile.AddStackNumTo(row);
      }
      CarrySlope(tile, first.GetGradient(), tilesOn);
    }
  } else if (IsTierDownIndexX(index)) {
    for (const int tilesOn : {0, 1}) CarrySlope(gameLandDatas[index + tilesOn], before.GetGradient(), tilesOn);
  }
}

}  // namespace tambrel
