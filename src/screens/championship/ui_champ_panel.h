#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The league's ranking, and the way into a run.
class UIChampPanel : public UIPanelBase {
 public:
  // PENDING: championship screens
  enum class RankingType { League, Friend, Guild };
  void Open() {}
  void RefreshRankingList(RankingType) {}
};

}  // namespace tambrel
