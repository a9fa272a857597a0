#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// Offers the three kinds of practice.
class UIPracticePanel : public UIPanelBase {
 public:
  // PENDING: practice
  void Open(bool /*isAnimation*/) {}
};

}  // namespace tambrel
