#include "screens/shop/ui_shop_today.h"

#include <algorithm>
#include <cmath>
#include "engine/base/format.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "screens/shop/today_renewal.h"
#include "screens/shop/ui_shop_today_product.h"
#include "ui/widgets/ui_custom_grid.h"

namespace tambrel {
namespace {

// The row's clip at 16:9, and the room that a wider frame leaves between its right end and the edge. A tile and the
// gap after it: the clip grows by whole tiles, so that its end never cuts one.
constexpr float kRowWidth = 840;
constexpr float kWideMargin = 16;
constexpr float kTileStep = 198 + 16;

}  // namespace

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

void UIShopToday::Update() {
  // A window that changes its width while the page is open takes the row along.
  if (UiRoot::Area(ScreenArea::Frame).Width() != fittedFrameWidth) FitRowToFrame();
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
    FitRowToFrame();
    uiCustomGrid->Reposition();
    uiScrollView->ResetPosition();
  }
}

// A wider window gives the row as many more whole tiles as the width beyond 16:9 holds.
void UIShopToday::FitRowToFrame() {
  fittedFrameWidth = UiRoot::Area(ScreenArea::Frame).Width();
  const float room = std::max(0.0f, fittedFrameWidth - UiRoot::kWidth - kWideMargin);
  const float extra = std::floor(room / kTileStep) * kTileStep;
  const float width = kRowWidth + extra;
  Panel& clip = uiScrollView->GetPanel();
  clip.size.x = width;
  Node& row = uiCustomGrid->GetNode();
  const Vec3 place = row.LocalPosition();
  row.SetLocalPosition({-width / 2, place.y, place.z});
}

}  // namespace tambrel
