#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Shows its node only while the stage's camera is below a height.
class UnderGroundCameraEffectHelper final : public Component {
  COMPONENT(UnderGroundCameraEffectHelper, Component);

 public:
  void Refresh(float cameraY) { SetActive(cameraY < activePosY); }

  float activePosY = 0;
};

}  // namespace tambrel
