#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The boss that is on offer.
class UIBossPanel : public UIPanelBase {
 public:
  // PENDING: boss stages
  void Open() {}
};

}  // namespace tambrel
