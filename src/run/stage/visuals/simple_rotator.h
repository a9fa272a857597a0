#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Swings its node between two angles, or spins it when they are 0 and 360 or -360.
class SimpleRotator final : public Component {
  COMPONENT(SimpleRotator, Component);

 public:
  void OnEnable() override;
  void Update() override;
  // Begins a swing: from the start to the end, or back.
  void SetStart(bool rightDir);

  float startAngle = 0;
  float endAngle = 90;
  // For one swing or turn.
  float totalSec = 1;
  bool isRoundTrip = true;
  bool isEaseIn = false;
  bool isEaseOut = false;
  int easingValue = 3;

 private:
  float SwingProgress() const;

  bool isRightDir = true;
  float startTime = 0;
};

}  // namespace tambrel
