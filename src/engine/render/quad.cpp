/*
 * Draws one rectangle about a pivot. Area gives the rectangle both for the bounds and for the
 * quad, so the two agree.
 */
#include "engine/render/quad.h"

namespace tambrel {

DEFINE_COMPONENT(Quad, "quad") { FIELDS(texture, color, alpha, blend, size, pixelsPerUnit, pivot, repeats); }

Rect Quad::Area() const {
  const Vec2 natural = texture ? texture->Size() / pixelsPerUnit : Vec2(0);
  // Each side falls back by itself: a 200 by 100 texture at 100 pixels per unit with size (0, 3)
  // covers 2 by 3.
  const Vec2 sides(size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y);
  return {-pivot * sides, (1.0f - pivot) * sides};
}

std::optional<Bounds> Quad::WorldBounds() {
  const Rect area = Area();
  if (area.Width() <= 0 || area.Height() <= 0 || color.a <= 0 || alpha <= 0) return std::nullopt;
  return Bounds::Around(area, GetNode().WorldMatrix());
}

void Quad::Draw(DrawList& list) {
  if (texture && repeats) texture->wrap = Texture::Wrap::Repeat;
  list.SetTexture(texture.get());
  list.SetBlend(blend);
  list.AddQuad(Area(), kWholeTexture, color.WithAlpha(color.a * alpha));
}

}  // namespace tambrel
