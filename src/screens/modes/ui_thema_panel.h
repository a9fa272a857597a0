#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The thema run and its ranking.
class UIThemaPanel : public UIPanelBase {
 public:
  // PENDING: thema runs
  void Open() {}
  void RefreshRankingList() {}
};

}  // namespace tambrel
