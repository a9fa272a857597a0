#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Camera;

// A widget that stays over one object of the stage.
class UIObjectToWorldPos : public Component {
  COMPONENT(UIObjectToWorldPos, Component);

 public:
  void Init();
  // These offsets are in the HUD camera's world, where the screen is 2 high.
  void SetCalucateX(float x) { offset.x = x; }
  void SetCalucateY(float y) { offset.y = y; }

  void StartShow();
  // Seconds of the stage clock.
  void StartShow_Time(float seconds);
  // Hides it at its next step.
  void SetCheckEnd(bool isEnd) { isCheckEnd = isEnd; }
  void Hide();

  Ref<Node> targetObject;

 private:
  Task ShowProcess();
  Task ShowTimeProcess(float seconds);
  void Follow();

  Vec2 offset{};
  Ref<Camera> sourceCam;
  bool isCheckEnd = false;
  TaskSlot following{this};
};

}  // namespace tambrel
