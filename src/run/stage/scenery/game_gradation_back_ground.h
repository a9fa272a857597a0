#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Camera;

// The sky that the view rises into when a run's box has been opened, before its cards are shown.
class GameGradationBackGround final : public Component {
  COMPONENT(GameGradationBackGround, Component);

 public:
  // Hides it; in test play, plays it at once.
  void Init();
  void CameraMoving();
  // The cards wait for whoever holds them, to be shown once the screen in front has been read: a beaten boss's
  // result, which the player closes first.
  void HoldCardReveal() { isCardRevealHeld = true; }

 private:
  void MakeSkyEffect();
  Task CameraMovingProcess();

  Ref<Camera> bgCamera;
  // What the stage's camera is sent up from.
  Ref<Node> targetObj;
  std::string skyEffSrc;
  Ref<Node> skyEff;
  TaskSlot rise{this};
  bool isCardRevealHeld = false;
};

}  // namespace tambrel
