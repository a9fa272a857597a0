/*
 * Finds a gate's animation template by position: the name at index i goes with dataAssets[i], so
 * the two orders must agree.
 */
#include "run/objects/trigger/skeleton_support.h"

#include <algorithm>

namespace tambrel {

DEFINE_COMPONENT(GameTriggerSkeletonSupport) { FIELDS(dataAssets); }

std::string GameTriggerSkeletonSupport::GetSkeltonDataAssetFromString(std::string_view name) const {
  constexpr std::string_view kNames[] = {"DECO_BG0_FINISH", "DECO_BG4_1_GO", "DECO_BG4_1_FINISH", "DECO_BG0_9_GO"};
  // With two assets only the first two names are tried, so "DECO_BG0_9_GO" gives an empty string.
  for (size_t i = 0; i < std::min(std::size(kNames), dataAssets.size()); ++i) {
    if (kNames[i] == name) return dataAssets[i];
  }
  return {};
}

}  // namespace tambrel
