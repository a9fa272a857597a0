#pragma once

#include <string_view>

#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

// An entry of the side menu.
class UIMenuButton final : public UICustomButton {
  COMPONENT(UIMenuButton, UICustomButton);

 public:
  // A count takes the place of the new mark.
  void RefreshData(std::string_view textKey, bool isNew, int count);

 private:
  Ref<Label> lblText;
  Ref<Node> badgeNew;
  Ref<Node> badgeCount;
  Ref<Label> lblCount;
};

}  // namespace tambrel
