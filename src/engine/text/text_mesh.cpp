#include "engine/text/text_mesh.h"

#include <algorithm>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/world_state.h"
#include "engine/text/glyph_pages.h"
#include "engine/text/text_layout.h"

namespace tambrel {
namespace {

constexpr float kBoldGrowth = 0.012f;  // ems
constexpr float kItalicSlant = 0.2f;
// Where a gradient begins and ends, in ems above the baseline. Italics lean about the middle of the two.
constexpr float kInkBottom = 0;
constexpr float kInkTop = 0.75f;

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }

}  // namespace

void TextMesh::Build(const TextLayout& layout) {
  Typefaces& typefaces = WorldState<Typefaces>();
  GlyphPages& pages = WorldState<GlyphPages>();
  fontSize = layout.FontSize();
  quads.clear();
  for (int index = 0; const PlacedCharacter& placed : layout.Characters()) {
    const GlyphImage& image = pages.Find(typefaces, placed.glyph);
    const Rect area{placed.pen + image.area.min * fontSize, placed.pen + image.area.max * fontSize};
    if (image.page) quads.push_back({image.page, image.uv, area, placed.pen.y, index, placed.character.color});
    ++index;
  }
  // Text that spans pages then changes texture once a coat, not once a glyph.
  std::ranges::sort(quads, {}, [](const Quad& quad) { return std::pair(quad.page, quad.character); });
}

void TextMesh::Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint) const {
  const float outline = std::max(0.0f, paint.outlineWidth / fontSize);
  if (paint.shadowOffset != Vec2(0)) DrawCoat(list, {topLeft + paint.shadowOffset, outline, paint.shadowColor}, paint);
  if (outline > 0) DrawCoat(list, {topLeft, outline, paint.outlineColor}, paint);
  DrawCoat(list, {topLeft}, paint);
}

void TextMesh::DrawCoat(DrawList& list, const Coat& coat, const TextPaint& paint) const {
  list.SetEdge(GlyphPages::EdgeFor(coat.growth + (IsBold(paint.style) ? kBoldGrowth : 0)));
  const float slant = IsItalic(paint.style) ? kItalicSlant : 0;
  // Glyphs of one page make one shape, and a new page ends it.
  QuadRun run(list);
  bool isPageSet = false;
  for (const Quad& quad : quads) {
    if (quad.character >= paint.visibleCharacters) continue;
    const float alpha = paint.color.a * (quad.markupColor ? quad.markupColor->a : 1);
    Shade shade{paint.color * paint.gradientBottom, paint.color * paint.gradientTop};
    if (coat.color) {
      // The coats below show through a fading fill and would darken it, so they fade faster.
      shade.top = shade.bottom = coat.color->WithAlpha(coat.color->a * alpha * alpha);
    } else if (quad.markupColor) {
      shade.top = shade.bottom = quad.markupColor->WithAlpha(alpha);
    }
    if (!isPageSet || quad.page != list.CurrentTexture()) {
      run.Flush();
      list.SetTexture(quad.page);
      isPageSet = true;
    }
    DrawQuad(run, quad, coat.offset, slant, shade);
  }
}

void TextMesh::DrawQuad(QuadRun& run, const Quad& quad, Vec2 offset, float slant, const Shade& shade) const {
  const float inkBottom = quad.baseline + kInkBottom * fontSize;
  const float inkTop = quad.baseline + kInkTop * fontSize;
  const auto corner = [&](float across, float y) {
    const float x = quad.area.min.x + quad.area.Width() * across + slant * (y - (inkBottom + inkTop) / 2);
    const Vec2 uv = quad.uv.min + quad.uv.Size() * Vec2(across, (quad.area.max.y - y) / quad.area.Height());
    return Vertex{Vec3(Vec2(x, y) + offset, 0), uv,
                  Lerp(shade.bottom, shade.top, (y - inkBottom) / (inkTop - inkBottom))};
  };
  const auto addBand = [&](float bottom, float top) {
    run.Add({corner(0, bottom), corner(0, top), corner(1, top), corner(1, bottom)});
  };

  float done = quad.area.min.y;
  if (shade.top != shade.bottom) {
    // The quad has a wide margin; the gradient must run its whole course over the ink.
    for (const float cut : {inkBottom, inkTop}) {
      if (cut > done && cut < quad.area.max.y) addBand(std::exchange(done, cut), cut);
    }
  }
  addBand(done, quad.area.max.y);
}

}  // namespace tambrel
