#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/font.h"

namespace tambrel {

class DrawList;
class QuadRun;
class TextLayout;
class Texture;

// For outlines and shadows that are given no colour.
inline constexpr Color kInkColor = Color::FromRgb(0x2B2140);

// How laid-out text is painted.
struct TextPaint {
  Color color;
  FontStyle style = FontStyle::Normal;
  // Multiplied into the colour at the top and the bottom of each line. Marked-up characters go without.
  Color gradientTop;
  Color gradientBottom;
  // At most a fifth of the font size shows.
  float outlineWidth = 0;
  Color outlineColor;
  // The shadow has the shape of the outline. No offset is no shadow.
  Vec2 shadowOffset;
  Color shadowColor;
  int visibleCharacters = std::numeric_limits<int>::max();
};

// The quads of a text, made once and then drawn in any paint. Shadow, outline and fill share a batch.
class TextMesh {
 public:
  void Build(const TextLayout& layout);
  void Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint) const;

 private:
  struct Quad {
    Texture* page = nullptr;
    Rect uv;
    Rect area;
    float baseline = 0;
    int character = 0;
    std::optional<Color> markupColor;
  };

  // One pass over all quads. Without a colour it is the fill.
  struct Coat {
    Vec2 offset;
    float growth = 0;
    std::optional<Color> color;
  };

  struct Shade {
    Color bottom;
    Color top;
  };

  void DrawCoat(DrawList& list, const Coat& coat, const TextPaint& paint) const;
  void DrawQuad(QuadRun& run, const Quad& quad, Vec2 offset, float slant, const Shade& shade) const;

  std::vector<Quad> quads;
  float fontSize = 1;
};

}  // namespace tambrel
