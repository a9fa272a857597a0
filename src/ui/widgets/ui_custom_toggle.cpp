/*
 * Stores the state and shows the matching one of two nodes, either of which may be absent.
 */
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

DEFINE_COMPONENT(UICustomToggle) {
  FIELDS(isOn);
  OPTIONAL_FIELDS(goOn, goOff);
}

void UICustomToggle::SetToggle(bool on) {
  isOn = on;
  if (goOn) goOn->SetActive(on);
  if (goOff) goOff->SetActive(!on);
}

}  // namespace tambrel
