#pragma once

#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

// A button with an on look and an off look. It never flips itself: its click handler does.
class UICustomToggle : public UICustomButton {
  COMPONENT(UICustomToggle, UICustomButton);

 public:
  bool IsOn() const { return isOn; }
  void SetToggle(bool on);
  void SetToggleButton() { SetToggle(!isOn); }

  Ref<Node> goOn;
  Ref<Node> goOff;

 private:
  bool isOn = false;
};

}  // namespace tambrel
