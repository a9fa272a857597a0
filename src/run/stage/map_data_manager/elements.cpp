// What stands on the map.

#include <algorithm>

#include "engine/base/math.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// Finds elements by column and code, and adds a revival point where one is asked for and missing.
// Access by index goes through FindColumn, which picks the finish's columns or the stage's, while
// the searches from a start index and the support test read the stage's columns alone. Results
// point into the columns themselves, so they must not be kept while elements are added or columns
// change.
constexpr std::string_view kRevivalPoint = "TRG_REZ";

const GameElementData* FindInColumn(std::span<const GameElementData> column, std::string_view code) {
  const auto found = std::ranges::find(column, code, &GameElementData::elementCode);
  return found == column.end() ? nullptr : &*found;
}

}  // namespace

std::vector<GameElementData>* MapDataManager::FindColumn(int index) {
  if (index < 0) return nullptr;
  if (!finishGameElementDatas.empty() && index >= finishMapStartIndex && index <= finishMapEndIndex) {
    const int column = index - finishMapStartIndex;
    // The finish may be declared longer than its text, and its columns past the text count as
    // missing. With a start of 500, index 503 is column 3.
    return column < std::ssize(finishGameElementDatas) ? &finishGameElementDatas[column] : nullptr;
  }
  return index < std::ssize(gameElementDatas) ? &gameElementDatas[index] : nullptr;
}

std::span<GameElementData> MapDataManager::GetGameElementDatas(int index) {
  std::vector<GameElementData>* column = FindColumn(index);
  return column ? *column : std::span<GameElementData>();
}

const GameElementData* MapDataManager::GetGameElementData(int posX) {
  const float x = static_cast<float>(posX);
  const int index = GetPosXToMapIndex(x);
  std::vector<GameElementData>* column = FindColumn(index);
  // Position 0 never gets a revival point, even though column 0 may exist.
  if (posX == 0 || !column) return nullptr;
  if (const GameElementData* existing = FindInColumn(*column, kRevivalPoint)) return existing;
  // The landing height itself serves as the row, so the point stands well above the land and the runner drops onto it.
  const int row = ToInt(GetLandingPosY(x));
  // Asking again for the same tile returns this point instead of adding a second one.
  return &column->emplace_back(kRevivalPoint, index, row);
}

const GameElementData* MapDataManager::FindElement(std::string_view code, int startIndex) const {
  for (size_t index = std::max(startIndex, 0); index < gameElementDatas.size(); ++index) {
    if (const GameElementData* found = FindInColumn(gameElementDatas[index], code)) return found;
  }
  return nullptr;
}

const GameElementData* MapDataManager::FindResurrectionGameElementData(int startIndex) const {
  return FindElement(kRevivalPoint, startIndex);
}

const GameElementData* MapDataManager::FindEndTriggerGameElementData(int startIndex) const {
  return FindElement("TRG_END", startIndex);
}

const GameElementData* MapDataManager::FindGoTriggerGameElementData(int startIndex) const {
  return FindElement("TRG_GO", startIndex);
}

bool MapDataManager::IsLandableHurdleExist(int indexX, int indexY) const {
  constexpr int kColumnsBack = 4;
  if (indexX < kColumnsBack || indexX >= std::ssize(gameElementDatas)) return false;
  const auto isSupport = [&](const GameElementData& element) {
    // The element must be one to three rows above the platform: over a platform on row 7, rows 8
    // to 10 count.
    return element.isLandableSubland && indexY >= element.indexY + 1 && indexY <= element.indexY + 3;
  };
  // Columns before the asked one count too, since a platform is stored only where it begins. For
  // column 50 that means 46 to 50.
  for (int index = indexX - kColumnsBack; index <= indexX; ++index) {
    if (std::ranges::any_of(gameElementDatas[index], isSupport)) return true;
  }
  return false;
}

}  // namespace tambrel
