#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Circles its parent's middle at a fixed radius, placed after everything else of the frame has moved it.
class UIMatchLoadingSatellite : public Component {
  COMPONENT(UIMatchLoadingSatellite, Component);

 public:
  void LateUpdate() override;
  // Where the angle puts it now.
  void Place();

  float orbitRadius = 0;
  // Degrees, counter-clockwise from the right.
  float angle = 0;
  // Degrees about the view axis.
  float localRotation = 0;
  // Turns it so that its bottom faces the middle.
  bool autoRotateByAngle = false;
};

// A satellite that pops in and out with a scale tween.
class UIMatchLoadingSpeechBubble final : public UIMatchLoadingSatellite {
  COMPONENT(UIMatchLoadingSpeechBubble, UIMatchLoadingSatellite);

 public:
  static constexpr float SCALE_SEC = 0.3f;

  // Forward grows it from nothing, backward shrinks it away; it stays shown at scale 0.
  void PlayTween(bool forward);
  // Stops the tween and hides it.
  void Disable();

 private:
  Task TweenProcess();

  TaskSlot tween{this};
  bool isForward = true;
  float startValue = 0;
  float endValue = 1;
};

}  // namespace tambrel
