/*
 * Lays the active children out row by row and leaves their depth alone.
 */
#include "engine/widgets/grid.h"

namespace tambrel {

DEFINE_COMPONENT(Grid, "grid") { FIELDS(cellSize, columns, pivot); }

void Grid::Reposition() {
  std::vector<Ref<Node>> shown = GetNode().Children();
  std::erase_if(shown, [](const Ref<Node>& child) { return !child->IsActiveSelf(); });
  const int count = static_cast<int>(shown.size());
  if (count == 0) return;

  const int perRow = columns > 0 ? std::min(columns, count) : count;
  // Spans the positions, not whole cells: 7 children in 3 columns make a block 2 cells wide and 2
  // high, and child 5 goes to column 2 of row 1.
  const Rect block = AreaAround(pivot, Vec2(perRow - 1, (count - 1) / perRow) * cellSize);
  for (int i = 0; i < count; ++i) {
    const Vec2 point = PointAt(block, Pivot::TopLeft) + Vec2(i % perRow, -(i / perRow)) * cellSize;
    shown[i]->SetLocalPosition(Vec3(point, shown[i]->LocalPosition().z));
  }
}

}  // namespace tambrel
