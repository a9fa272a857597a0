#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIMovingPanel;

// A setting with a few choices: its name, a row of buttons, and a marker that slides to the chosen one.
class UIPopupOptionToggle final : public Component {
  COMPONENT(UIPopupOptionToggle, Component);

 public:
  // The name is the text `textKey`, and the choices are "<textKey>_OPTION_0" and so on. `onChoice` hears of a tap on
  // another choice than the present one, and decides whether the marker follows.
  void Init(int index, Callback<int> onChoice, std::string_view textKey);
  void SetToggle(int index, bool isImmediate = false);

 private:
  void RefreshWidgetColor();

  Ref<Label> lblName;
  std::vector<Ref<UICustomButton>> buttons;
  Ref<UIMovingPanel> dot;
  int toggleIndex = 0;
};

}  // namespace tambrel
