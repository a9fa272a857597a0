#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Each of these holds a value for a clip to animate, and keeps the widget on its own node at that value.

// A panel's clip offset.
class AnimatedClipping final : public Component {
  COMPONENT(AnimatedClipping, Component);

 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  Vec2 clipOffset{0};
};

// A picture's fill.
class AnimatedFill final : public Component {
  COMPONENT(AnimatedFill, Component);

 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  float fillAmount = 1;
};

// A slider's value.
class AnimatedSlideValue final : public Component {
  COMPONENT(AnimatedSlideValue, Component);

 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  float value = 1;
};

}  // namespace tambrel
