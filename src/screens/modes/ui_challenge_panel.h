#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The challenge and its missions.
class UIChallengePanel : public UIPanelBase {
 public:
  // PENDING: challenges
  void Open() {}
};

}  // namespace tambrel
