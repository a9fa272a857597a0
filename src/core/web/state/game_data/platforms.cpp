/*
 * Records the linked platforms twice: as a list rebuilt from each answer, and as a status per
 * platform. Status entries are added or set to linked here, and GetPlatformStatusData reads them.
 */
#include <algorithm>

#include "core/web/state/game_data.h"

namespace tambrel {
namespace {

constexpr int kLinked = 1;
constexpr int kNotListed = -1;

}  // namespace

void GameData::ParseLinkPlatformData(const std::vector<int>& linkedPlatforms) {
  linkPlatformDatas.clear();
  for (const int number : linkedPlatforms) {
    const auto type = static_cast<ePlatformType>(number);
    linkPlatformDatas.push_back(type);
    const auto listed = std::ranges::find(linkPlatformStatusData, type, &P_LinkPlatformStatus::platformType);
    // Looking for an entry first keeps a platform from being added twice when its number is
    // repeated.
    if (listed == linkPlatformStatusData.end()) {
      linkPlatformStatusData.push_back({type, kLinked});
    } else {
      listed->linkState = kLinked;
    }
  }
}

int GameData::GetPlatformStatusData(ePlatformType type) const {
  const auto listed = std::ranges::find(linkPlatformStatusData, type, &P_LinkPlatformStatus::platformType);
  // A platform without an entry gives -1, which differs from the linked state of 1.
  return listed == linkPlatformStatusData.end() ? kNotListed : listed->linkState;
}

}  // namespace tambrel
