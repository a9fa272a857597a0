#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Lays out its node's shown children by the sizes of their colliders, when it is asked to.
class UICustomGrid final : public Component {
  COMPONENT(UICustomGrid, Component);

 public:
  // One line in which each child takes its own size, or lines of `lines` children each.
  enum class GridType { Variation, Multiline };
  BOOST_DESCRIBE_NESTED_ENUM(GridType, Variation, Multiline)
  // The layout grows downwards, or to the right.
  enum class Arrangement { Vertical, Horizontal };
  BOOST_DESCRIBE_NESTED_ENUM(Arrangement, Vertical, Horizontal)

  void Reposition();
  // Places one child after those placed before it.
  void RepositionContents(Node& child, int index);

  std::vector<Ref<Node>> GetChildList() const;
  int GetActiveChildCount() const { return static_cast<int>(GetChildList().size()); }
  Vec3 GetLastChildLocalPosition() const;
  // Zero for a child with no collider.
  static Vec2 GetColliderSize(const Node& child);
  static Vec2 GetColliderCenter(const Node& child);

  GridType gridType = GridType::Variation;
  Arrangement arrangement = Arrangement::Vertical;
  // The gap between children, or between lines.
  int cellSpace = 0;
  int lines = 0;
  // The step from one child of a line to the next.
  int lineSpace = 0;
  bool sortByName = false;

 private:
  Vec2 NextPlaceInOneLine(const Node& child, int index);
  Vec2 NextPlaceInLines(const Node& child, int index);

  // The edge that the layout has reached.
  float lastCell = 0;
};

}  // namespace tambrel
