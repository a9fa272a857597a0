// Which map and which big stage the runner is in, and how far through them.

#include <algorithm>

#include "core/resources/resource_manager.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// Keeps track of the current map and big stage and turns a column into a share of either.
// RefreshGameOption moves both counters on by at most one a call, and the rates then read the
// limits that these counters select. A range without length counts as completed.
float RateBetween(int start, int end, int index) {
  return end > start ? (static_cast<float>(index) - start) / (end - start) : 1;
}

}  // namespace

void MapDataManager::RefreshGameOption(int indexX) {
  // The last map has to be ruled out first, because GetMaxIndex gives 0 there and any column would
  // pass.
  if (!IsOnLastMap() && indexX >= GetMaxIndex()) ++nowStageIndex;
  if (nowBigStageIndex < std::ssize(bigStageEndIndexes) && bigStageEndIndexes[nowBigStageIndex] < indexX) {
    ++nowBigStageIndex;
  }
}

bool MapDataManager::IsOnLastMap() const { return nowStageIndex + 1 >= std::ssize(stageLimitIndexes); }

int MapDataManager::GetMaxIndex() const { return IsOnLastMap() ? 0 : stageLimitIndexes[nowStageIndex + 1]; }

std::string MapDataManager::GetNowStageName() const {
  const std::vector<std::string>& names = ResourceManager::Instance()->GetMapNameList();
  return names.empty() ? "" : names[std::min<size_t>(nowStageIndex, names.size() - 1)];
}

float MapDataManager::GetDistanceRate(int nowIndexX) const {
  if (nowBigStageIndex >= std::ssize(bigStageEndIndexes)) return 1;
  // Only the top is capped: from 100 to 300, column 150 gives 0.25, but column 50 gives -0.25.
  return std::min(RateBetween(bigStageStartIndexes[nowBigStageIndex], bigStageEndIndexes[nowBigStageIndex], nowIndexX),
                  1.0f);
}

float MapDataManager::GetSmallStageDistanceRate(int nowIndexX) const {
  if (nowStageIndex == 0) return 0;
  return IsOnLastMap() ? 1 : RateBetween(stageLimitIndexes[nowStageIndex], GetMaxIndex(), nowIndexX);
}

}  // namespace tambrel
