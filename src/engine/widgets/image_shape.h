#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/atlas.h"

namespace tambrel {

class DrawList;

// How a picture covers an area of another size. Without borders, Sliced is the same as Simple.
enum class ImageMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(ImageMode, Simple, Sliced, Tiled)

// Horizontal fills from the left, Vertical from the bottom and Radial clockwise.
enum class Fill { None, Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(Fill, None, Horizontal, Vertical, Radial)

enum class Flip { None, Horizontal, Vertical, Both };
BOOST_DESCRIBE_ENUM(Flip, None, Horizontal, Vertical, Both)

// One picture laid over a rectangle: everything that decides its triangles.
struct ImageShape {
  void Draw(DrawList& list) const;

  Rect area;
  Rect uv{{0, 0}, {1, 1}};  // `min` is the top left corner.
  Vec2 naturalSize{1, 1};
  SpriteBorder border{};
  float borderScale = 1;  // Of the borders and tiles as drawn.
  ImageMode mode = ImageMode::Simple;
  Flip flip = Flip::None;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillInverted = false;
  float fillStart = 0;  // Degrees clockwise from the top.
  float fillSweep = 360;
  Color top;
  Color bottom;
};

}  // namespace tambrel
