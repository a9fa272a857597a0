#pragma once

#include <string>

#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Image;

// The arrow of a paged view, which dims when there is no page in its direction.
class UIPageButton final : public UICustomButton {
  COMPONENT(UIPageButton, UICustomButton);

 public:
  void Init(std::string enabledColor, std::string disabledColor);
  void RefreshEnable(bool isEnable);

 private:
  Ref<Image> spBackground;
  std::string enableHexColor = "4e618f";
  std::string disableHexColor = "2d2f3d";
};

}  // namespace tambrel
