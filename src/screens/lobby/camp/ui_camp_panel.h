#pragma once

#include <string>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The camp, where the player looks after characters, rides, pets and capsules.
class UICampPanel : public UIPanelBase {
 public:
  // PENDING: camp
  struct ScrollOption {
    float maxScale = 30;
    float addMaxScale = 0;
  };
  ScrollOption CurScrollOption() const { return {}; }
  void Open(const std::string& /*option*/) {}
  void RefreshDatasAfterTradeCard() {}
  std::string GetSavedCostume(const std::string& /*objID*/) const { return {}; }
  void RefreshCostume(const std::string& /*costumeID*/) {}
  void RefreshDatasAfterPurchaseCostume(const std::string& /*costumeId*/, bool /*levelup*/) {}
};

}  // namespace tambrel
