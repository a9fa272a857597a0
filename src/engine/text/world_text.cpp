/*
 * Measures and draws a text around its node; measuring also arranges the block, so Draw calls Area
 * before it draws.
 */
#include "engine/text/world_text.h"

namespace tambrel {

DEFINE_COMPONENT(WorldText, "worldText") {
  float& alpha = color.a;
  FIELDS(text, font, fontSize, fontStyle, markup, color, alpha, outlineWidth, outlineColor, pivot);
}

Rect WorldText::Area() {
  const Vec2 size =
      block.Arrange(text, {.font = font, .size = fontSize, .alignment = pivot.x, .markup = markup}).Size();
  // A size of (4, 2) with a pivot of (0.5, 0) gives an area from (-2, 0) to (2, 2).
  return {-size * pivot, size * (1.0f - pivot)};
}

std::optional<Bounds> WorldText::WorldBounds() {
  if (text.empty() || color.a <= 0) return std::nullopt;
  return Bounds::Around(Area(), GetNode().WorldMatrix());
}

void WorldText::Draw(DrawList& list) {
  const Rect area = Area();
  block.Draw(list, {area.min.x, area.max.y},
             {.color = color, .style = fontStyle, .outlineWidth = outlineWidth, .outlineColor = outlineColor});
}

}  // namespace tambrel
