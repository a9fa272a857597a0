#include "engine/widgets/image_shape.h"

#include <array>
#include <cmath>

#include "engine/render/draw_list.h"

namespace tambrel {
namespace {

// Keeps a tiny tile from flooding the frame.
constexpr float kMaxTilesPerAxis = 256;

// A stretch of one axis, with the texture coordinates at its two ends.
struct Span {
  float from, to;
  float uvFrom, uvTo;

  float UvAt(float position) const { return LerpUnclamped(uvFrom, uvTo, (position - from) / (to - from)); }
};

// One axis of a shape, running left to right or bottom to top.
struct Axis {
  Span whole;
  float natural;
  float lowBorder, highBorder;
  float shownFrom, shownTo;  // What a linear fill leaves of it.
};

Axis AxisOf(const ImageShape& shape, bool vertical) {
  const Rect& area = shape.area;
  const Rect& uv = shape.uv;
  const SpriteBorder& border = shape.border;
  const int i = vertical ? 1 : 0;
  Axis axis{{area.min[i], area.max[i], vertical ? uv.max.y : uv.min.x, vertical ? uv.min.y : uv.max.x},
            shape.naturalSize[i],
            vertical ? border.bottom : border.left,
            vertical ? border.top : border.right,
            area.min[i],
            area.max[i]};
  if (shape.flip == Flip::Both || shape.flip == (vertical ? Flip::Vertical : Flip::Horizontal)) {
    std::swap(axis.whole.uvFrom, axis.whole.uvTo);
    std::swap(axis.lowBorder, axis.highBorder);
  }
  if (shape.fill == (vertical ? Fill::Vertical : Fill::Horizontal)) {
    const float hidden = area.Size()[i] * (1 - Clamp01(shape.fillAmount));
    if (shape.fillInverted) {
      axis.shownFrom += hidden;
    } else {
      axis.shownTo -= hidden;
    }
  }
  return axis;
}

template <class Visit>
void ForEachSpan(const ImageShape& shape, const Axis& axis, Visit visit) {
  const auto show = [&](const Span& span) {
    const float from = std::max(span.from, axis.shownFrom);
    const float to = std::min(span.to, axis.shownTo);
    if (to > from) visit(Span{from, to, span.UvAt(from), span.UvAt(to)});
  };
  const Span& whole = axis.whole;
  const float length = whole.to - whole.from;
  const float borders = axis.lowBorder + axis.highBorder;

  if (shape.mode == ImageMode::Tiled) {
    const float tile = std::max(axis.natural * shape.borderScale, length / kMaxTilesPerAxis);
    for (float i = 0; i * tile < length; ++i) {
      show({whole.from + i * tile, whole.from + (i + 1) * tile, whole.uvFrom, whole.uvTo});
    }
  } else if (shape.mode == ImageMode::Sliced && borders > 0) {
    const float scale = std::min(shape.borderScale, length / borders);
    const float uvPerUnit = (whole.uvTo - whole.uvFrom) / axis.natural;
    const Span middle{whole.from + axis.lowBorder * scale, whole.to - axis.highBorder * scale,
                      whole.uvFrom + axis.lowBorder * uvPerUnit, whole.uvTo - axis.highBorder * uvPerUnit};
    show({whole.from, middle.from, whole.uvFrom, middle.uvFrom});
    show(middle);
    show({middle.to, whole.to, middle.uvTo, whole.uvTo});
  } else {
    show(whole);
  }
}

Color ColorAt(const ImageShape& shape, float y) {
  return Lerp(shape.bottom, shape.top, (y - shape.area.min.y) / shape.area.Height());
}

void DrawCells(const ImageShape& shape, const Axis& across, const Axis& up, DrawList& list) {
  ForEachSpan(shape, up, [&](const Span& y) {
    const Color low = ColorAt(shape, y.from);
    const Color high = ColorAt(shape, y.to);
    ForEachSpan(shape, across, [&](const Span& x) {
      const std::array<Vertex, 4> corners{{{{x.from, y.from, 0}, {x.uvFrom, y.uvFrom}, low},
                                           {{x.from, y.to, 0}, {x.uvFrom, y.uvTo}, high},
                                           {{x.to, y.to, 0}, {x.uvTo, y.uvTo}, high},
                                           {{x.to, y.from, 0}, {x.uvTo, y.uvFrom}, low}}};
      list.AddQuads(corners);
    });
  });
}

// A fan from the centre to the rim, with a point at each corner that the sector passes.
void DrawSector(const ImageShape& shape, const Span& across, const Span& up, DrawList& list) {
  static constexpr std::array<uint16_t, 18> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
  std::array<Vertex, 8> points;
  size_t count = 0;
  const auto add = [&](Vec2 fromCenter) {
    const Vec2 p = shape.area.Center() + fromCenter * shape.area.Size() * 0.5f;
    points[count++] = {Vec3(p, 0), {across.UvAt(p.x), up.UvAt(p.y)}, ColorAt(shape, p.y)};
  };
  const auto addRim = [&](float degrees) {
    const Vec2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  const float sweep = std::clamp(shape.fillSweep, 0.0f, 360.0f) * Clamp01(shape.fillAmount);
  const float first = std::fmod(shape.fillStart, 360.0f) - (shape.fillInverted ? sweep : 0);
  const float last = first + sweep;
  add(Vec2(0));
  addRim(first);
  for (float corner = std::floor((first + 45) / 90) * 90 + 45; corner < last; corner += 90) addRim(corner);
  addRim(last);
  list.AddTriangles(std::span(points).first(count), std::span(kFan).first((count - 2) * 3));
}

}  // namespace

void ImageShape::Draw(DrawList& list) const {
  if (!(area.Width() > 0 && area.Height() > 0)) return;
  if (fill != Fill::None && !(fillAmount > 0)) return;
  const Axis across = AxisOf(*this, false);
  const Axis up = AxisOf(*this, true);
  if (fill == Fill::Radial) {
    DrawSector(*this, across.whole, up.whole, list);
  } else {
    DrawCells(*this, across, up, list);
  }
}

}  // namespace tambrel
