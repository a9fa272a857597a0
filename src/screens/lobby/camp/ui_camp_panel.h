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
  void RefreshDatasAfterUnlock(const std::string& /*objID*/) {}
  void RefreshDatasAfterLevelUp() {}
  void RefreshDatasAfterAwaken() {}
  bool IsScrolling() const { return false; }
};

}  // namespace tambrel
