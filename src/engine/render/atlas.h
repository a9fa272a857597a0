#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tambrel {

// The edges of a sliced sprite that keep their size, in art units.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SpriteBorder&) const = default;
};

// One picture of a collection. Lengths are in art units, which do not depend on the quality of the pages.
struct SpriteFrame {
  std::string name;
  int page = 0;
  Rect uv;  // `min` is the top left corner.
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};  // (0, 0) is the bottom left corner and (1, 1) the top right.
  SpriteBorder border;

  // Where the picture lies around its pivot, y up.
  Rect Area() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
};

// Pictures shown one after another.
struct SpriteClip {
  std::string name;
  float fps = 12;
  bool loop = true;
  std::vector<std::string> frames;

  float Length() const { return static_cast<float>(frames.size()) / fps; }
};

// The layout of a sprite collection: the asset "<collection>.atlas". It serves the pages of both qualities.
struct Atlas {
  // Pages are shrunk by up to four when drawn small. To keep neighbours out, repeat a sprite's edge pixels this far
  // around it in high quality.
  static constexpr int kPadding = 4;

  int pageCount = 0;
  float artUnitsPerUnit = 1;  // Art units in one world unit.
  std::vector<SpriteFrame> sprites;
  std::vector<SpriteClip> clips;
};

std::string WriteAtlas(const Atlas& atlas);
// Throws ContentError.
Atlas ReadAtlas(std::string_view fileName, std::string_view text);

}  // namespace tambrel
