#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// While it is enabled, a renderer shows only to the left of one world line and above another.
class SpriteClipper final : public Component {
  COMPONENT(SpriteClipper, Component);

 public:
  void OnEnable() override { Update(); }
  void OnDisable() override { SetClipping(false); }
  void Update() override;

  Ref<Renderer> targetRenderer;
  float clipWorldPosX = 0;
  float clipWorldPosY = 0;

 private:
  void SetClipping(bool on);
};

}  // namespace tambrel
