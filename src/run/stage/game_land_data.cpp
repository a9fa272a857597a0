/*
 * Turns map codes into land shapes and works out where the surface of a tile lies. One table,
 * indexed by LandType, gives each shape its code, width and gradient, and the height calculation
 * takes its slope from there unless a manual line replaces it. Whether a tile is a cliff depends
 * on its shape and on the lowest row that the running game draws.
 */
#include "run/stage/game_land_data.h"

#include <algorithm>

#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_constants.h"

namespace tambrel {
namespace {

constexpr float kTileSize = MapDataManager::TILE_SIZE;
constexpr float kSlopeHeight = 2 * kTileSize;
constexpr float kNothingToLandOn = -100;

struct LandShape {
  std::string_view code;
  int tiles;
  float gradient;
};

// By LandType.
constexpr LandShape kShapes[] = {
    {"-1", 1, -1},       {"0", 4, 0},    {"1", 4, 0},     {"9", 3, 0},        {"3", 3, 0.66666f},
    {"4", 3, -0.66666f}, {"5", 4, 0.5f}, {"6", 4, -0.5f}, {"7", 6, 0.33333f}, {"8", 6, -0.33333f},
};

int LowestDrawnRow() {
  const Ref<GamePlay> game = GamePlay::Instance();
  return game ? game->GetDrawLimitMinIndexY() : DRAWMININDEXY_NORMALGROUND;
}

}  // namespace

LandType ParseLandType(std::string_view text) {
  const auto shape = std::ranges::find(kShapes, text, &LandShape::code);
  // The row's index becomes the enum value, so the table must keep the order of LandType: "9"
  // stands at index 3, which is Flat3.
  return shape == std::end(kShapes) ? LandType::Flat4 : static_cast<LandType>(shape - kShapes);
}

int TileCountOf(LandType type) { return kShapes[static_cast<int>(type)].tiles; }

float GradientOf(LandType type) { return kShapes[static_cast<int>(type)].gradient; }

float GameLandData::GetLandingPosY(float localPosX) const {
  if (type == LandType::Gap && stackedNum == 0) return kNothingToLandOn;
  const float base = GetIndexY(true) * kTileSize;
  const float gradient = GetGradient();
  if (manualLine) return base + manualLine->startY + gradient * localPosX + MapDataManager::LAND_HEIGHT;

  // A downhill starts two rows up. For Down4, tile 1 begins at -0.5 * 1 + 2 = 1.5 tiles above the
  // base.
  float height = base + gradient * kTileSize * baseTileIndex + gradient * localPosX;
  if (gradient < 0) height += kSlopeHeight;
  return height + MapDataManager::LAND_HEIGHT;
}

bool GameLandData::IsCliff() const { return type == LandType::Gap || indexY < LowestDrawnRow(); }

void GameLandData::ChangeCliffToSmallLand(int row) {
  if (!IsCliff()) return;
  indexY = row;
  stackedNum = 0;
  type = LandType::Invisible;
  // A manual line left in place would still decide the landing height.
  SetLandingGradientAuto();
}

void GameLandData::AddStackNumTo(int targetIndexY) { stackedNum = std::max(targetIndexY - indexY, LowestDrawnRow()); }

float GameLandData::GetPosX() const { return (indexX - baseTileIndex) * kTileSize; }

float GameLandData::GetPosY() const { return indexY * kTileSize; }

}  // namespace tambrel
