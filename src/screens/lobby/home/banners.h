#pragma once

#include <string>

#include "core/web/state/banner_data.h"
#include "core/web/state/game_data.h"
#include "engine/scene/callback.h"

namespace tambrel {

// What the carousel and the left strip share.
SharedList<BannerData> AvailableBanners(const SharedList<BannerData>& banners);
// Reports the tap under the prefix, and runs the banner's action.
Callback<> BannerTap(const BannerData& banner, std::string eventPrefix);

}  // namespace tambrel
