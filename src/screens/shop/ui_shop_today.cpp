#include "screens/shop/ui_shop_today.h"

#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "resources/text_data_manager.h"
#include "screens/shop/today_renewal.h"
#include "screens/shop/ui_shop_today_product.h"
#include "ui/widgets/ui_custom_grid.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {

DEFINE_COMPONENT(UIShopToday) { FIELDS(lblDesc, uiScrollView, uiCustomGrid, uiProducts); }

void UIShopToday::RefreshData(bool init) {
  isInit = init;
  lblDesc->SetText(TextDataManager::GetText("UI_SHOP_TODAY_DESC"));
  if (IsTodayProductDeadlinePassed()) return RefreshTodayCard();
  StartCheckTodayProductReset();
  InitTodayProducts();
}

void UIShopToday::RefreshTodayCard() { RenewTodayProducts({this, &UIShopToday::OnRenewed}); }

void UIShopToday::OnRenewed() {
  RefreshShopTabs();
  StartCheckTodayProductReset();
  InitTodayProducts();
}

void UIShopToday::StartCheckTodayProductReset() { checkReset.Restart(CheckTodayProductResetProcess()); }

Task UIShopToday::CheckTodayProductResetProcess() {
  while (!IsTodayProductDeadlinePassed()) co_await RealSeconds(1);
  RefreshTodayCard();
}

void UIShopToday::OnApplicationPause(bool paused) {
  if (paused || !GetNode().IsActiveInHierarchy()) return;
  // The day may have turned while the game was away, whatever the deadline says.
  WebServer::Instance()->SendInitTodayCard({this, &UIShopToday::OnRenewedAfterPause});
}

void UIShopToday::OnRenewedAfterPause() { OnRenewed(); }

void UIShopToday::InitTodayProducts() { initProducts.Restart(InitTodayProductsProcess()); }

Task UIShopToday::InitTodayProductsProcess() {
  const std::vector<PriceData> products = GameData::Get().GetShopTodayProductPriceDatas();
  while (uiProducts.size() < products.size()) {
    const Node& first = uiProducts.front()->GetNode();
    const Ref<Node> copy = first.Clone(first.Parent(), true);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIShopTodayProduct: {0}", uiProducts.size()));
    uiProducts.push_back(copy->GetComponent<UIShopTodayProduct>());
  }
  co_await NextFrame();

  for (size_t index = 0; index < uiProducts.size(); ++index) {
    if (index < products.size()) {
      uiProducts[index]->RefreshData(static_cast<int>(index), products[index]);
    } else {
      uiProducts[index]->Disable();
    }
  }
  if (isInit) {
    uiCustomGrid->Reposition();
    uiScrollView->ResetPosition();
  }
}

}  // namespace tambrel
