/*
 * Picks the banners that may be shown now and builds what happens when one is tapped.
 */
#include "screens/lobby/home/banners.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/web/state/banner_data.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

SharedList<BannerData> AvailableBanners(const SharedList<BannerData>& banners) {
  SharedList<BannerData> available;
  std::ranges::copy_if(banners, std::back_inserter(available), &BannerData::IsAvailableBanner);
  return available;
}

// A banner without a button gets an empty callback. The others copy their texts into it, so the
// tap does not depend on the banner data still existing.
Callback<> BannerTap(const BannerData& banner, std::string eventPrefix) {
  if (banner.button.empty()) return {};
  return [event = std::move(eventPrefix) + banner.button, action = banner.button, link = banner.link] {
    AppsFlyerManager::Instance()->SendEventTrack(event);
    Lobby::Instance()->ExecuteSystemAction(action, link);
  };
}

}  // namespace tambrel
