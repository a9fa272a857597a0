#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class UIShopCardProduct;
class UIShopTodayProduct;

// The shop's page of the equipment box and the day's piece of equipment.
class UIShopEquipment : public Component {
  COMPONENT(UIShopEquipment, Component);

 public:
  void RefreshData();

  void OnApplicationPause(bool paused) override;

  // The day's piece, on a tile of the today page's kind.
  Ref<UIShopTodayProduct> uiShopTodayProduct;
  Ref<UIShopCardProduct> uiIShopCardProduct;

 private:
  void InitTodayProducts();
  void StartCheckTodayProductReset() { checkingReset.Restart(CheckTodayProductResetProcess()); }
  Task CheckTodayProductResetProcess();
  void RefreshTodayCard();
  void OnRenewed();

  TaskSlot checkingReset{this};
};

}  // namespace tambrel
