#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace tambrel {

// A text in the world, outside every panel. It is as large as its lines, which end only at line breaks.
// The content shader "GradientText" runs colours across it.
class WorldText final : public Renderer {
  COMPONENT(WorldText, Renderer);

 public:
  // In the node's space.
  Rect Area();

  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

  std::string text;
  Font font = Font::Black;
  float fontSize = 1;
  FontStyle fontStyle = FontStyle::Normal;
  bool markup = true;
  Color color;
  float outlineWidth = 0;
  Color outlineColor = kInkColor;
  // The point of the text that lies at the node, from (0, 0) at the bottom left to (1, 1). It also aligns the lines.
  Vec2 pivot{0.5f};

 private:
  TextBlock block;
};

}  // namespace tambrel
