#pragma once

#include <optional>
#include <string_view>

namespace tambrel {

// The shape of a land field. A slope rises or falls by two rows over so many tiles, and lies on the row of its low end.
enum class LandType { Gap, Invisible, Flat4, Flat3, Up3, Down3, Up4, Down4, Up6, Down6 };

// "-1" and "0" to "9". Anything else is flat.
LandType ParseLandType(std::string_view text);
int TileCountOf(LandType type);
// In units of rise for each unit of x.
float GradientOf(LandType type);

namespace LandTheme {
inline constexpr int kBikeRun = -1;
inline constexpr int kCalculateZone = 999;
constexpr bool IsUnderground(int theme) { return theme >= 19 && theme <= 21; }
}  // namespace LandTheme

// One tile of land. A map writes land in fields of several tiles, and each field is drawn as one piece.
struct GameLandData {
  // A surface that the smoothing has laid over the tile's own.
  struct ManualLine {
    float startY = 0;
    float gradient = 0;
  };

  // `localPosX` is measured from the tile's left edge. A gap answers -100.
  float GetLandingPosY(float localPosX) const;
  float GetGradient() const { return manualLine ? manualLine->gradient : GradientOf(type); }
  void SetLandingGradientManually(float startY, float gradient) { manualLine = {startY, gradient}; }
  void SetLandingGradientAuto() { manualLine.reset(); }

  // A gap, or land below the lowest row that the stage draws.
  bool IsCliff() const;
  bool IsInvisibleLand() const { return type == LandType::Invisible; }
  bool IsUphill() const { return type == LandType::Up3 || type == LandType::Up4 || type == LandType::Up6; }
  bool IsDownhill() const { return type == LandType::Down3 || type == LandType::Down4 || type == LandType::Down6; }
  // Makes a cliff invisible land on the row, and leaves anything else alone.
  void ChangeCliffToSmallLand(int row);

  // A cliff carries no stack.
  void AddStackNum(int num) { SetStackNum(stackedNum + num); }
  void SetStackNum(int num) { stackedNum = IsCliff() ? 0 : num; }
  void AddStackNumTo(int targetIndexY);
  int GetIndexY(bool isWithStackNum) const { return isWithStackNum ? indexY + stackedNum : indexY; }

  // The first tile of its field.
  bool IsHeader() const { return baseTileIndex == 0; }
  int GetNextHeaderTileIndex() const { return indexX - baseTileIndex + TileCountOf(type); }
  // Where the tile's field stands in the world.
  float GetPosX() const;
  float GetPosY() const;

  // The column. The map keeps it true when tiles are inserted or cut before this one.
  int indexX = 0;
  int indexY = 0;
  LandType type = LandType::Flat4;
  int theme = 0;
  // The tile's place in its field.
  int baseTileIndex = 0;
  // Rows added by objects piled on the tile, or by the smoothing.
  int stackedNum = 0;
  std::optional<ManualLine> manualLine = std::nullopt;
  // Put in during the run, rather than read from a map.
  bool isInserted = false;
};

}  // namespace tambrel
