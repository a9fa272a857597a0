#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Tells the shader "InteractiveMotion" where the thing is that its picture bends away from.
class GameInteractiveMotionObject final : public Component {
  COMPONENT(GameInteractiveMotionObject, Component);

 public:
  void Update() override;

  Ref<Node> targetObject;
  Ref<Renderer> interactiveMotionRanderer;
};

}  // namespace tambrel
