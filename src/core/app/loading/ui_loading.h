#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Widget;

// The waiting overlay: it blocks all input, and shows a spinner at once or when the wait grows long.
class UILoading final : public Component {
  COMPONENT(UILoading, Component);

 public:
  // Made on first use.
  static Ref<UILoading> Instance();

  void On(bool isShowLoading);
  void Off();
  void Update() override;

 private:
  void Open();
  void ShowLoading(bool isShowLoading);
  Task ShowAfterWait();

  Ref<Widget> sprBackground;
  Ref<Node> objLoading;
  float waitSec = 3;
  bool isOn = false;
  TaskSlot waiting{this};
};

}  // namespace tambrel
