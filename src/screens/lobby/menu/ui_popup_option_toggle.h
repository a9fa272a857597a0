#pragma once

#include <string>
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
  // A setting that nothing here can act on: the row says so in place of its choices, and a tap on it tells why.
  void InitUnavailable(std::string_view textKey, std::string why);
  void SetToggle(int index, bool isImmediate = false);

 private:
  void RefreshWidgetColor();
  void ShowChoices(bool shown);

  Ref<Label> lblName;
  std::vector<Ref<UICustomButton>> buttons;
  Ref<UIMovingPanel> dot;
  Ref<Label> lblUnavailable;
  int toggleIndex = 0;
};

}  // namespace tambrel
