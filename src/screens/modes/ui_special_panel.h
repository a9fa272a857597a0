#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// Offers the battle, the boss and the challenge.
class UISpecialPanel : public UIPanelBase {
 public:
  // PENDING: special modes
  void Open(bool /*isAnimation*/) {}
};

}  // namespace tambrel
