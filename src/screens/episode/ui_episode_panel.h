#pragma once

#include <string>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The episode screen.
class UIEpisodePanel : public UIPanelBase {
 public:
  // PENDING: episodes
  void Open(const std::string& /*option*/) {}
  void GoBack() {}
};

}  // namespace tambrel
