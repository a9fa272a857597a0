#pragma once

#include <string>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The shop and its pages.
class UIShopPanel : public UIPanelBase {
 public:
  // PENDING: shop
  void Open(const std::string& /*shopType*/) {}
};

}  // namespace tambrel
