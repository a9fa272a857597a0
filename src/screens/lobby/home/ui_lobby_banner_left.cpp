/*
 * Deals the available events out to a fixed column of buttons, the highest order first, and
 * disables the buttons left over.
 */
#include "screens/lobby/home/ui_lobby_banner_left.h"

#include <algorithm>
#include <functional>

#include "core/web/state/banner_data.h"
#include "core/web/state/game_data.h"
#include "screens/lobby/home/banners.h"
#include "screens/lobby/home/ui_lobby_banner_button.h"

namespace tambrel {

DEFINE_COMPONENT(UILobbyBannerLeft) { FIELDS(uiBanners); }

void UILobbyBannerLeft::RefreshData() {
  SharedList<BannerData> banners = AvailableBanners(GameData::Get().leftBannerDatas);
  // Equal orders keep their sequence: 1, 3, 3 becomes 3, 3, 1, and with two buttons the 1 is left
  // out.
  std::ranges::stable_sort(banners, std::greater{}, &BannerData::order);
  for (size_t i = 0; i < uiBanners.size(); ++i) {
    if (i < banners.size()) {
      // A timer that runs out refreshes the whole column, not its own button alone, so that the
      // events can change places.
      uiBanners[i]->RefreshData(*banners[i], {this, &UILobbyBannerLeft::RefreshData});
    } else {
      uiBanners[i]->Disable();
    }
  }
}

}  // namespace tambrel
