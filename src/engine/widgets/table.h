#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"

namespace tambrel {

// Packs its node's shown children in rows from the top left by the room that each takes, when it starts and when told
// to. A column is as wide, and a row as high, as its largest child.
class Table final : public Component {
  COMPONENT(Table, Component);

 public:
  void Reposition();

  void OnStart() override { Reposition(); }

  int columns = 1;  // 0 is a single row.
  Vec2 spacing;
  // The point of the whole table that lies at the origin.
  Pivot pivot = Pivot::Top;
  // Where a child lies in a cell that is larger.
  Pivot cellPivot = Pivot::Center;
};

}  // namespace tambrel
