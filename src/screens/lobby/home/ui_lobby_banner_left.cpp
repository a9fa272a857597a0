#include "screens/lobby/home/ui_lobby_banner_left.h"

#include <algorithm>
#include <functional>

#include "screens/lobby/home/banners.h"
#include "screens/lobby/home/ui_lobby_banner_button.h"
#include "web/state/banner_data.h"
#include "web/state/game_data.h"

namespace tambrel {

DEFINE_COMPONENT(UILobbyBannerLeft) { FIELDS(uiBanners); }

void UILobbyBannerLeft::RefreshData() {
  SharedList<BannerData> banners = AvailableBanners(GameData::Get().leftBannerDatas);
  std::ranges::stable_sort(banners, std::greater{}, &BannerData::order);
  for (size_t i = 0; i < uiBanners.size(); ++i) {
    if (i < banners.size()) {
      uiBanners[i]->RefreshData(*banners[i], {this, &UILobbyBannerLeft::RefreshData});
    } else {
      uiBanners[i]->Disable();
    }
  }
}

}  // namespace tambrel
