#include "screens/shop/today_renewal.h"

#include <chrono>

#include "core/app/game_options.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_shop_panel.h"

namespace tambrel {

bool IsTodayProductDeadlinePassed() { return SecondsUntil(GameData::Get().todayProductLeftSec) <= 0; }

void RenewTodayProducts(Callback<> onRenewed) {
  WebServer::Instance()->SendInitTodayCard([onRenewed] {
    WebServer::Instance()->SendRefreshTermRecordData(
        [onRenewed] {
          // The day of the server's calendar, not the device's.
          const auto day = std::chrono::floor<std::chrono::days>(GameData::Get().GetNowDateTime());
          GameOptions::SetTodayProductCheckDay(
              static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).day())));
          onRenewed();
        },
        {});
  });
}

void RefreshShopTabs() {
  // The pages that call this lie inside the panel, so the lobby already holds it.
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GetUIShopPanel()->RefreshTabs();
}

}  // namespace tambrel
