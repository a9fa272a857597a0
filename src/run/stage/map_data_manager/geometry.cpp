// Where the land is.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/web/state/game_play_data.h"
#include "engine/base/math.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr int kBossFFloorRow = -39;
// Enough for the widest opening, the dragon's time-up from 32 columns behind the runner to 48 ahead, in whole pieces.
// Forty would forget the first columns of such an opening, and a forgotten one holds the runner up over the hole.
constexpr size_t kRememberedHoles = 96;
// Landing heights up to this one mean that there is no land.
constexpr float kNoLand = -1;

bool IsUnderground() {
  const Ref<GamePlay> game = GamePlay::Instance();
  return game && game->IsUndergroundMapDraw();
}

// Two neighbouring tiles.
struct Seam {
  bool HasStack() const { return left.stackedNum > 0 || right.stackedNum > 0; }
  int RowDrop(bool isWithStackNum) const { return left.GetIndexY(isWithStackNum) - right.GetIndexY(isWithStackNum); }
  // Measured from the high end of an uphill.
  int EdgeDrop(bool isWithStackNum) const { return RowDrop(isWithStackNum) + (left.IsUphill() ? 2 : 0); }
  // A gap is written on a higher row than the deep land after it, which is a wall all the same.
  bool IsDeepLandAfterGap() const {
    return LandTheme::IsUnderground(right.theme) && right.GetIndexY(true) < 0 && left.type == LandType::Gap;
  }

  GameLandData left;
  GameLandData right;
};

}  // namespace

int MapDataManager::GetPosXToMapIndex(float posX) { return FloorToInt(posX / TILE_SIZE); }

GameLandData MapDataManager::GetGameLandData(int index) const {
  if (!IsOutOfMapIndex(index)) return gameLandDatas[index];
  GameLandData beyond =
      GamePlayData::Get().readyBossId == "F" ? GameLandData{.indexY = kBossFFloorRow} : emptyGameLandData;
  beyond.indexX = index;
  beyond.baseTileIndex = static_cast<int>((int64_t{index} - TileCount()) % TileCountOf(beyond.type));
  return beyond;
}

void MapDataManager::SetThemeEmptyGameLandData() {
  const GameLandData last = GetGameLandData(GetMapEndIndexX());
  emptyGameLandData = {.indexY = last.GetIndexY(true), .theme = last.theme};
}

bool MapDataManager::IsCliffIndexX(int indexX) const { return indexX < 0 || GetGameLandData(indexX).IsCliff(); }

bool MapDataManager::IsInvisibleLandIndexX(int indexX) const { return GetGameLandData(indexX).IsInvisibleLand(); }

bool MapDataManager::IsTierUpIndexX(int indexX, bool isWithStackNum) const {
  if (indexX <= 0) return false;
  const Seam seam{GetGameLandData(indexX - 1), GetGameLandData(indexX)};
  if ((isWithStackNum && seam.HasStack()) || !seam.right.IsHeader()) return seam.RowDrop(isWithStackNum) < 0;
  if (seam.IsDeepLandAfterGap()) return true;
  const int drop = seam.EdgeDrop(isWithStackNum);
  return drop == 0 ? seam.right.IsDownhill() : drop < 0;
}

bool MapDataManager::IsTierDownIndexX(int indexX, bool isWithStackNum) const {
  if (indexX <= 0) return false;
  const Seam seam{GetGameLandData(indexX - 1), GetGameLandData(indexX)};
  if (isWithStackNum && seam.HasStack()) return seam.RowDrop(true) > 0;
  if (!seam.right.IsHeader() || seam.IsDeepLandAfterGap()) return false;
  const int drop = seam.EdgeDrop(isWithStackNum);
  if (drop == 2) return !seam.right.IsDownhill();
  if (drop > 2) return !(IsUnderground() && seam.left.type == LandType::Gap);
  return drop == 1;
}

float MapDataManager::GetLandingPosY(int index, float localPosX) const {
  return index < 0 ? kNoLand : GetGameLandData(index).GetLandingPosY(localPosX);
}

float MapDataManager::GetLandingPosY(float posX) const {
  const int index = GetPosXToMapIndex(posX);
  return GetLandingPosY(index, posX - index * TILE_SIZE);
}

bool MapDataManager::IsInnerLand(float posX, float posY) const {
  if (IsCliffPosX(posX)) return false;
  const float surface = GetLandingPosY(posX);
  const float lowest = IsUnderground() ? GamePlay::Instance()->GetDieLimitMinPosY() : kNoLand;
  return surface > lowest && posY <= surface;
}

bool MapDataManager::IsCorrectLanding(float posX, float posLastX, float posY, float posLastY, int indexX) const {
  if (!IsInnerLand(posX, posY)) return false;
  const float front = GetLandingPosY(indexX, 0);
  const float endOfLandBefore = GetLandingPosY(indexX - 1, 1.59f);
  if (std::abs(endOfLandBefore - front) <= TILE_SIZE) return true;
  // What drops straight down has no side to hit. Its path has no slope to carry back: the division would make the
  // carried height endless, and the drop onto the top of a step would count as striking its side.
  if (posLastX == posX) return posLastY > posY;

  const float slope = (posLastY - posY) / (posLastX - posX);
  const float heightAtFront = (indexX * TILE_SIZE - posX) * slope + posY;
  return heightAtFront >= front;
}

int MapDataManager::FindNotLandHoleLand(float startPosX) const {
  const int64_t start = ToInt(startPosX);
  for (int64_t x = start + 5; x < start + 200; ++x) {
    if (GetLandingPosY(static_cast<float>(x)) > kNoLand) return static_cast<int>(x);
  }
  return 0;
}

void MapDataManager::AddStackNum(int index, int stackNum) {
  if (!IsOutOfMapIndex(index)) gameLandDatas[index].AddStackNum(stackNum);
}

void MapDataManager::SetStackNumTo(int index, int stackNum) {
  if (!IsOutOfMapIndex(index)) gameLandDatas[index].SetStackNum(stackNum);
}

void MapDataManager::AddStackNumTo(int index, int targetIndexY) {
  if (!IsOutOfMapIndex(index)) gameLandDatas[index].AddStackNumTo(targetIndexY);
}

void MapDataManager::SetLandHole(int index) {
  gameLandHoleIndexes.push_back(index);
  if (gameLandHoleIndexes.size() > kRememberedHoles) gameLandHoleIndexes.pop_front();
}

bool MapDataManager::IsLandHole(int index) const { return std::ranges::count(gameLandHoleIndexes, index) > 0; }

}  // namespace tambrel
