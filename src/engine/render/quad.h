#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace tambrel {

// A whole texture on a rectangle in the world, such as a tile of a background. Without a texture it is a plain
// rectangle of its colour, provided that it has a size.
class Quad final : public Renderer {
  COMPONENT(Quad, Renderer);

 public:
  // What it covers in the node's space.
  Rect Area() const;

  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

  TexturePtr texture;
  Color color;
  float alpha = 1;  // Multiplies the colour's.
  Blend blend = Blend::Normal;
  // In world units; a side of 0 is the texture's, at `pixelsPerUnit`.
  Vec2 size;
  float pixelsPerUnit = 100;
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 pivot{0.5f, 0.5f};
  // Makes the texture repeat, for everything that uses it, so that "_MainTex_ST" can tile and scroll it.
  bool repeats = false;
};

}  // namespace tambrel
