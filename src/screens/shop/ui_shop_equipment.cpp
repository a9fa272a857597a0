/*
 * Fills the equipment page with the box tile and the day's piece, and renews that piece when its
 * deadline passes. RefreshData either asks for a renewal at once or starts a task that checks the
 * deadline every second. Each renewal, also the one sent on return to the game, reports to
 * OnRenewed, which refreshes the tabs, starts the wait again and fills the tile.
 */
#include "screens/shop/ui_shop_equipment.h"

#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/shop/today_renewal.h"
#include "screens/shop/ui_shop_card_product.h"
#include "screens/shop/ui_shop_today_product.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopEquipment) {
  FIELDS(uiIShopCardProduct);
  OPTIONAL_FIELDS(uiShopTodayProduct);
}

void UIShopEquipment::RefreshData() {
  if (IsTodayProductDeadlinePassed()) {
    RefreshTodayCard();
  } else {
    StartCheckTodayProductReset();
    InitTodayProducts();
  }
  // Without a price a tile keeps what it showed.
  const std::vector<PriceData> boxes = GameData::Get().GetShopEquipmentPackagePriceDatas();
  if (!boxes.empty()) uiIShopCardProduct->RefreshData(&boxes.front());
}

void UIShopEquipment::InitTodayProducts() {
  // Without the optional tile, or without a price for the piece, nothing is changed.
  if (!uiShopTodayProduct) return;
  const std::vector<PriceData> pieces = GameData::Get().GetShopTodayEquipmentProductPriceDatas();
  if (pieces.empty()) return;
  uiShopTodayProduct->RefreshData(UIShopTodayProduct::kEquipmentIndex, pieces.front());
}

Task UIShopEquipment::CheckTodayProductResetProcess() {
  while (!IsTodayProductDeadlinePassed()) co_await Seconds(1);
  // The task ends with this request; OnRenewed starts the next one.
  RefreshTodayCard();
}

void UIShopEquipment::RefreshTodayCard() { RenewTodayProducts({this, &UIShopEquipment::OnRenewed}); }

void UIShopEquipment::OnRenewed() {
  RefreshShopTabs();
  StartCheckTodayProductReset();
  InitTodayProducts();
}

void UIShopEquipment::OnApplicationPause(bool paused) {
  if (paused || !IsActiveInHierarchy()) return;
  // The day may have turned while the game was away, whatever the deadline says.
  WebServer::Instance()->SendInitTodayCard({this, &UIShopEquipment::OnRenewed});
}

}  // namespace tambrel
