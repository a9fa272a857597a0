#pragma once

#include "ui/windows/stacked_window.h"

namespace tambrel {

// A popup of the lobby. It ends with the lobby's scene.
class UIPopupBase : public StackedWindow {
  COMPONENT(UIPopupBase, StackedWindow);

 public:
  static constexpr char kTemplateFolder[] = "UIPopup/";

 private:
  PopupStack& Stack() const final;
};

}  // namespace tambrel
