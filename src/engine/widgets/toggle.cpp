/*
 * Holds an on or off state, shows the checkmark to match and reports only real changes.
 */
#include "engine/widgets/toggle.h"

namespace tambrel {

DEFINE_COMPONENT(Toggle, "toggle") { FIELDS(checkmark, on); }

void Toggle::SetOn(bool value) {
  if (std::exchange(on, value) == value) return;
  Refresh();
  onChange(value);
}

void Toggle::Refresh() {
  if (checkmark) checkmark->SetActive(on);
}

}  // namespace tambrel
