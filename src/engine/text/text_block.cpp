#include "engine/text/text_block.h"

#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// How far accents, tails, slant and outline can reach beyond the measured size, in ems.
constexpr float kOverhang = 0.5f;

}  // namespace

const TextLayout& TextBlock::Arrange(std::string_view newText, const TextFormat& newFormat) {
  if (format != newFormat || text != newText) {
    text = newText;
    format = newFormat;
    layout.Arrange(WorldState<Typefaces>(), text, newFormat);
    meshIsCurrent = false;
  }
  return layout;
}

Rect TextBlock::InkArea(Vec2 topLeft, const TextPaint& paint) const {
  const Vec2 margin = kOverhang * layout.FontSize() + glm::abs(paint.shadowOffset);
  return {topLeft - Vec2(0, layout.Size().y) - margin, topLeft + Vec2(layout.Size().x, 0) + margin};
}

void TextBlock::Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint) {
  if (!meshIsCurrent) mesh.Build(layout);
  meshIsCurrent = true;
  mesh.Draw(list, topLeft, paint);
}

}  // namespace tambrel
