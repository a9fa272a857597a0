/*
 * Measures the children in the table's own space, finds the size of each column and row, then
 * shifts each child into its cell. A child without bounds takes no cell.
 */
#include "engine/widgets/table.h"

#include <numeric>

#include "engine/widgets/content_bounds.h"

namespace tambrel {
namespace {

struct Cell {
  Node* child;
  Rect bounds;
};

// The length of the first `count` columns or rows, with the spacing after each.
float Extent(const std::vector<float>& lengths, size_t count, float spacing) {
  return std::accumulate(lengths.begin(), lengths.begin() + count, spacing * count);
}

}  // namespace

DEFINE_COMPONENT(Table, "table") { FIELDS(columns, spacing, pivot, cellPivot); }

void Table::Reposition() {
  std::vector<Cell> cells;
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const std::optional<Rect> bounds = ContentBounds(*child, GetNode())) cells.push_back({child.Get(), *bounds});
  }
  if (cells.empty()) return;

  const size_t perRow = columns > 0 ? std::min<size_t>(columns, cells.size()) : cells.size();
  std::vector<float> widths(perRow);
  // Rounds up: 7 cells in rows of 3 make 6 / 3 + 1 = 3 rows. The return above keeps the unsigned
  // size from wrapping at 0.
  std::vector<float> heights((cells.size() - 1) / perRow + 1);
  for (size_t i = 0; i < cells.size(); ++i) {
    widths[i % perRow] = std::max(widths[i % perRow], cells[i].bounds.Width());
    heights[i / perRow] = std::max(heights[i / perRow], cells[i].bounds.Height());
  }

  // Extent counts a spacing after the last column too, so one is taken off: widths 10 and 20 with
  // spacing 5 give 40 - 5 = 35.
  const Vec2 whole = Vec2(Extent(widths, perRow, spacing.x), Extent(heights, heights.size(), spacing.y)) - spacing;
  const Vec2 origin = PointAt(AreaAround(pivot, whole), Pivot::TopLeft);
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t column = i % perRow;
    const size_t row = i / perRow;
    const Vec2 corner = origin + Vec2(Extent(widths, column, spacing.x), -Extent(heights, row, spacing.y));
    const Rect room{corner - Vec2(0, heights[row]), corner + Vec2(widths[column], 0)};
    // Aligns what the child covers, not its position, so its own origin does not matter.
    const Vec2 shift = PointAt(room, cellPivot) - PointAt(cells[i].bounds, cellPivot);
    cells[i].child->SetLocalPosition(cells[i].child->LocalPosition() + Vec3(shift, 0));
  }
}

}  // namespace tambrel
