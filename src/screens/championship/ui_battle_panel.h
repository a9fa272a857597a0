#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The daily battle.
class UIBattlePanel : public UIPanelBase {
 public:
  // PENDING: daily battles
  void Open() {}
};

}  // namespace tambrel
