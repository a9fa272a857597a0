#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"

namespace tambrel {

// Puts its node's shown children on the points of a grid, in rows from the top left, when it starts and when told to.
class Grid final : public Component {
  COMPONENT(Grid, Component);

 public:
  void Reposition();

  void OnStart() override { Reposition(); }

  Vec2 cellSize{100};
  int columns = 0;  // 0 is a single row.
  // The point of the block of positions that lies at the origin.
  Pivot pivot = Pivot::TopLeft;
};

}  // namespace tambrel
