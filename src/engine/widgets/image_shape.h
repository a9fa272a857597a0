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

// A way to lay a picture over a rectangle.
struct ImageShape {
  void Draw(const SpriteFrame& picture, DrawList& list) const;

  Rect area;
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
  // Multiply that, from the left to the right.
  Color left;
  Color right;
};

}  // namespace tambrel
