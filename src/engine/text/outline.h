#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tambrel {

// A shape as closed runs of straight edges. Curves are followed to within a thirtieth of a unit.
class Outline {
 public:
  struct Edge {
    Vec2 from;
    Vec2 to;
  };

  void MoveTo(Vec2 point) { pen = point; }
  void LineTo(Vec2 point);
  void CurveTo(Vec2 control, Vec2 end);
  void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

  const std::vector<Edge>& Edges() const { return edges; }
  // Of an outline that has edges.
  Rect Bounds() const;

 private:
  std::vector<Edge> edges;
  Vec2 pen;
};

}  // namespace tambrel
