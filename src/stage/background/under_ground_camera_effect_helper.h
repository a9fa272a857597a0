#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Marks a set's camera effect as one that shows only below the ground.
class UnderGroundCameraEffectHelper final : public Component {
  COMPONENT(UnderGroundCameraEffectHelper, Component);

 public:
  void Refresh(float cameraY) { SetActive(cameraY < activePosY); }

 private:
  float activePosY = 0;
};

}  // namespace tambrel
