#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIEffect;

// One of the three large mode buttons: a title, and a line about the mode. It rests at its parent's origin.
class UILobbyButtonBase : public Component {
  COMPONENT(UILobbyButtonBase, Component);

 public:
  // Slides in from the right.
  void StartAppearProcess(float delay, Callback<> onComplete = {});

 protected:
  void InitButton(std::string_view titleKey, Callback<> onClick);

  Ref<Label> lblDesc;

 private:
  Task ButtonAppearProcess(float delay, Callback<> onComplete);

  Ref<UICustomButton> btnBase;
  Ref<UIEffect> uiEffectButton;
  Ref<Label> lblTitle;
  TaskSlot appearing{this};
};

}  // namespace tambrel
