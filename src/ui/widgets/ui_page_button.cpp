/*
 * Switches the collider and the background's colour together. Init only stores the two colours, so
 * new ones show from the next RefreshEnable on.
 */
#include "ui/widgets/ui_page_button.h"

#include <utility>

#include "core/app/util.h"
#include "engine/widgets/image.h"

namespace tambrel {

DEFINE_COMPONENT(UIPageButton) { FIELDS(spBackground, enableHexColor, disableHexColor); }

void UIPageButton::Init(std::string enabledColor, std::string disabledColor) {
  enableHexColor = std::move(enabledColor);
  disableHexColor = std::move(disabledColor);
}

void UIPageButton::RefreshEnable(bool isEnable) {
  SetButtonEnabled(isEnable);
  spBackground->color = Util::HexToColor(isEnable ? enableHexColor : disableHexColor);
}

}  // namespace tambrel
