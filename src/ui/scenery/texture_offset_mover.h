#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Scrolls a renderer's texture, which should be one that repeats.
class TextureOffsetMover final : public Component {
  COMPONENT(TextureOffsetMover, Component);

 public:
  void Update() override;

  Ref<Renderer> targetRenderer;
  // In widths and heights of the texture.
  float moveXperSec = 0;
  float moveYperSec = 0;

 private:
  float offsetX = 0;
  float offsetY = 0;
};

}  // namespace tambrel
