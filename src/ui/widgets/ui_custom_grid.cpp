/*
 * Gives each active child a local position, in the order that GetChildList returns them.
 * Reposition zeroes lastCell and hands out the indexes; each placement then reads lastCell and may
 * move it on, so children must be placed one after another from index 0.
 */
#include "ui/widgets/ui_custom_grid.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/widgets/box_collider.h"

namespace tambrel {

DEFINE_COMPONENT(UICustomGrid) { FIELDS(gridType, arrangement, cellSpace, lines, lineSpace, sortByName); }

void UICustomGrid::Reposition() {
  lastCell = 0;
  if (gridType == GridType::Variation) lines = lineSpace = 0;
  int index = 0;
  for (const Ref<Node>& child : GetChildList()) RepositionContents(*child, index++);
}

void UICustomGrid::RepositionContents(Node& child, int index) {
  const bool isOneLine = gridType == GridType::Variation;
  child.SetLocalPosition(Vec3(isOneLine ? NextPlaceInOneLine(child, index) : NextPlaceInLines(child, index), 0));
}

Vec2 UICustomGrid::NextPlaceInOneLine(const Node& child, int index) {
  const Vec2 half = GetColliderSize(child) / 2.0f;
  if (arrangement == Arrangement::Horizontal) {
    // The position is taken as the child's middle, so half its width goes on each side. Widths 100
    // and 60 with a gap of 10 give x = 0, lastCell = 60, then x = 60 + 30 = 90.
    const float x = index == 0 ? 0 : lastCell + half.x;
    lastCell = x + half.x + cellSpace;
    return {x, 0};
  }
  const float centerY = GetColliderCenter(child).y;
  // Puts the collider's top edge at lastCell; centerY allows for a collider that is not centred on
  // its node.
  const float y = index == 0 ? 0 : lastCell - half.y - centerY;
  lastCell = y + centerY - half.y - cellSpace;
  return {0, y};
}

Vec2 UICustomGrid::NextPlaceInLines(const Node& child, int index) {
  // The modulo below cannot take 0.
  lines = std::max(lines, 1);
  const bool isHorizontal = arrangement == Arrangement::Horizontal;
  const int placeInLine = index % lines;
  // With lines = 3, indexes 0 to 2 share a line, and index 3 opens the next, stepping by its own
  // size.
  if (index > 0 && placeInLine == 0) {
    const Vec2 size = GetColliderSize(child);
    lastCell += isHorizontal ? size.x + cellSpace : -(size.y + cellSpace);
  }
  const float across = placeInLine * lineSpace;
  return isHorizontal ? Vec2(lastCell, across) : Vec2(across, lastCell);
}

std::vector<Ref<Node>> UICustomGrid::GetChildList() const {
  std::vector<Ref<Node>> children = GetNode().Children();
  std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActiveSelf(); });
  // Stable, so names that differ only in case keep their order as children.
  if (sortByName) std::ranges::stable_sort(children, {}, [](const Ref<Node>& child) { return ToLower(child->Name()); });
  return children;
}

Vec3 UICustomGrid::GetLastChildLocalPosition() const {
  const std::vector<Ref<Node>> children = GetChildList();
  return children.empty() ? Vec3(0) : children.back()->LocalPosition();
}

Vec2 UICustomGrid::GetColliderSize(const Node& child) {
  const BoxCollider* collider = child.FindComponent<BoxCollider>();
  return collider ? collider->Size() : Vec2(0);
}

Vec2 UICustomGrid::GetColliderCenter(const Node& child) {
  const BoxCollider* collider = child.FindComponent<BoxCollider>();
  return collider ? collider->Center() : Vec2(0);
}

}  // namespace tambrel
