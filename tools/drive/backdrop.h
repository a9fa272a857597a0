#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace tambrel {

// A soft sky behind everything, with a camera of its own.
class Backdrop final : public Renderer {
  COMPONENT(Backdrop, Renderer);

 public:
  static Ref<Backdrop> Create(Ref<Node> parent);
  // Other cameras leave it out.
  static Layer OwnLayer() { return Layer::Named("Backdrop"); }

  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

  // Where the ground begins, from 0 at the bottom of the screen to 1 at the top.
  float horizon = 0.0f;
};

}  // namespace tambrel
