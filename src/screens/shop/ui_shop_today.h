#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class ScrollView;
class UICustomGrid;
class UIShopTodayProduct;

// The day's products, each on a tile that the player turns over once. The page has the server deal new ones when the
// day's deadline passes.
class UIShopToday : public Component {
  COMPONENT(UIShopToday, Component);

 public:
  // `isInit` after the panel has opened or changed page: the row is laid out again and scrolled back.
  void RefreshData(bool isInit);
  void RefreshTodayCard();
  void StartCheckTodayProductReset();
  void InitTodayProducts();

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnRenewed();
  void OnRenewedAfterPause();
  void FitRowToFrame();
  Task CheckTodayProductResetProcess();
  Task InitTodayProductsProcess();

  Ref<Label> lblDesc;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  std::vector<Ref<UIShopTodayProduct>> uiProducts;
  bool isInit = false;
  float fittedFrameWidth = 0;
  TaskSlot checkReset{this};
  TaskSlot initProducts{this};
};

}  // namespace tambrel
