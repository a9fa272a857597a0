#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class UIShopCardProduct;

// The shop's page of the equipment box and the day's piece of equipment.
class UIShopEquipment : public Component {
  COMPONENT(UIShopEquipment, Component);

 public:
  void RefreshData();

  void OnApplicationPause(bool paused) override;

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
