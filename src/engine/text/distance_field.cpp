#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/math.h"

namespace tambrel {
namespace {

// The glyph in black and white, with a margin.
struct Shape {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> inside;
};

Shape Threshold(const GlyphBitmap& bitmap, int margin, int width, int height) {
  Shape shape{width, height, std::vector<uint8_t>(width * height)};
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* from = &bitmap.pixels[y * bitmap.width];
    std::transform(from, from + bitmap.width, &shape.inside[(y + margin) * width + margin],
                   [](uint8_t coverage) { return coverage >> 7; });
  }
  return shape;
}

// For each pixel, how far it is up or down its column to the other side of the edge; at most `limit`.
std::vector<uint8_t> ColumnDistances(const Shape& shape, uint8_t limit) {
  std::vector<uint8_t> distances(shape.inside.size(), limit);
  const auto carry = [&](int fromRow, int toRow) {
    const uint8_t* insideFrom = &shape.inside[fromRow * shape.width];
    const uint8_t* insideTo = &shape.inside[toRow * shape.width];
    const uint8_t* from = &distances[fromRow * shape.width];
    uint8_t* to = &distances[toRow * shape.width];
    for (int x = 0, width = shape.width; x < width; ++x) {
      const uint8_t further = std::min<uint8_t>(to[x], from[x] + 1);
      to[x] = insideFrom[x] != insideTo[x] ? 1 : further;
    }
  };
  for (int y = 1; y < shape.height; ++y) carry(y - 1, y);
  for (int y = shape.height - 2; y >= 0; --y) carry(y + 1, y);
  return distances;
}

// Positive inside the glyph.
float SignedDistance(std::span<const uint8_t> inside, std::span<const uint8_t> columnDistances, int x) {
  int nearestSquared = columnDistances[x] * columnDistances[x];
  for (int across = 1; across * across < nearestSquared; ++across) {
    for (const int column : {x - across, x + across}) {
      if (column < 0 || column >= std::ssize(inside)) continue;
      const int along = inside[column] == inside[x] ? columnDistances[column] : 0;
      nearestSquared = std::min(nearestSquared, across * across + along * along);
    }
  }
  // The edge runs between two pixel centres.
  const float distance = std::sqrt(static_cast<float>(nearestSquared)) - 0.5f;
  return inside[x] ? distance : -distance;
}

}  // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& bitmap, int reduction, int spread) {
  if (bitmap.pixels.empty()) return {};
  const int margin = spread * reduction;
  const auto reduce = [&](int pixels) { return (pixels + reduction - 1) / reduction + 2 * spread; };
  GlyphBitmap field{bitmap.left - margin, bitmap.top + margin, reduce(bitmap.width), reduce(bitmap.height)};

  const Shape shape = Threshold(bitmap, margin, field.width * reduction, field.height * reduction);
  const std::vector<uint8_t> columnDistances = ColumnDistances(shape, Saturate<uint8_t>(margin + 1));
  field.pixels.reserve(field.width * field.height);
  for (int y = reduction / 2; y < shape.height; y += reduction) {
    const auto row = [&](const std::vector<uint8_t>& all) {
      return std::span(all).subspan(y * shape.width, shape.width);
    };
    for (int x = reduction / 2; x < shape.width; x += reduction) {
      const float distance = SignedDistance(row(shape.inside), row(columnDistances), x) / margin;
      field.pixels.push_back(ToInt<uint8_t>(128.0f + 127.5f * distance));
    }
  }
  return field;
}

}  // namespace tambrel
