#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// A race's waiting room.
class UIChampWaitingPanel : public UIPanelBase {
 public:
  // PENDING: multiplayer rooms
  void Open() {}
  void GoBack() {}
  void RefreshUserDatas() {}
};

}  // namespace tambrel
