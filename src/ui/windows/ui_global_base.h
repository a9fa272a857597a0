#pragma once

#include "ui/windows/stacked_window.h"

namespace tambrel {

// An overlay above whatever scene is running. Every change of scene destroys it.
class UIGlobalBase : public StackedWindow {
  COMPONENT(UIGlobalBase, StackedWindow);

 public:
  static constexpr char kTemplateFolder[] = "UIGlobal/";

 private:
  PopupStack& Stack() const final;
};

}  // namespace tambrel
