#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// Offers the leagues.
class UILeagueSelectPanel : public UIPanelBase {
 public:
  // PENDING: championship screens
  void Open() {}
};

}  // namespace tambrel
