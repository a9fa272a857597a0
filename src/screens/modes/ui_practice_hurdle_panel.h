#pragma once

#include "screens/lobby/lobby.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

// The stages of the kind of practice that the lobby's state names.
class UIPracticeHurdlePanel : public UIPanelBase {
 public:
  // PENDING: practice
  void Open(bool /*isAnimation*/) {}
  void StartAnimationDisappearToLeft(Lobby::MenuState /*next*/) {}
  void StartAnimationDisappearToRight(Lobby::MenuState /*next*/) {}
};

}  // namespace tambrel
