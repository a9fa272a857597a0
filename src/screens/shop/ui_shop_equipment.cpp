#include "screens/shop/ui_shop_equipment.h"

#include "app/game_options.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_shop_card_product.h"
#include "screens/shop/ui_shop_panel.h"
#include "web/state/deadline.h"
#include "web/state/game_data.h"
#include "web/state/server_clock.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

bool IsTodayOver() { return SecondsUntil(GameData::Get().todayProductLeftSec) <= 0; }

void RefreshShopTabs() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GetUIShopPanel()->RefreshTabs();
}

}  // namespace

DEFINE_COMPONENT(UIShopEquipment) { FIELDS(uiIShopCardProduct); }

void UIShopEquipment::RefreshData() {
  if (IsTodayOver()) {
    RefreshTodayCard();
  } else {
    StartCheckTodayProductReset();
    InitTodayProducts();
  }
  const std::vector<PriceData> boxes = GameData::Get().GetShopEquipmentPackagePriceDatas();
  uiIShopCardProduct->SetActive(!boxes.empty());
  if (!boxes.empty()) uiIShopCardProduct->RefreshData(&boxes.front());
}

void UIShopEquipment::InitTodayProducts() {
  // PENDING: shop (the day's piece of equipment is a tile of the today page, shown here under the index 100)
}

Task UIShopEquipment::CheckTodayProductResetProcess() {
  while (!IsTodayOver()) co_await Seconds(1);
  RefreshTodayCard();
}

// PENDING: shop (the day's renewal is one routine with the today page's, which replaces this one)
void UIShopEquipment::RefreshTodayCard() {
  WebServer::Instance()->SendInitTodayCard(
      {this, [this] { WebServer::Instance()->SendRefreshTermRecordData({this, &UIShopEquipment::OnRenewed}, {}); }});
}

void UIShopEquipment::OnRenewed() {
  GameOptions::SetTodayProductCheckDay(DayOfMonth(GameData::Get().GetNowDateTime()));
  RefreshShopTabs();
  StartCheckTodayProductReset();
  InitTodayProducts();
}

void UIShopEquipment::OnApplicationPause(bool paused) {
  if (paused || !IsActiveInHierarchy()) return;
  WebServer::Instance()->SendInitTodayCard({this, [this] {
                                              RefreshShopTabs();
                                              StartCheckTodayProductReset();
                                              InitTodayProducts();
                                            }});
}

}  // namespace tambrel
