#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What a player can see and reach. Places are pixels of a screenshot: from its top left, with y down.
namespace tambrel {

// Turns a place into a screen position, and back.
Vec2 FlipY(Vec2 point);

// The nodes that are active, are not faded out, and answer to a query, in the order of the tree. A query is a name;
// "popup/btnOk" asks for a btnOk anywhere below a popup, and "row[2]" for the second of the rows.
std::vector<Ref<Node>> FindVisible(std::string_view query);

// Where a touch would reach the first such node that can be reached at all.
std::optional<Vec2> FindTouchPlace(std::string_view query);
std::string WhyUntouchable(Node& node);

struct Touchable {
  Ref<Node> node;
  Vec2 place;
};

// Every visible node with a collider that a touch can reach, and a place where it does.
std::vector<Touchable> FindTouchables();

// What the node and its active children draw, in world space; nothing when they draw nothing.
std::optional<Rect> DrawnArea(Node& tree);

// The texts of the visible labels on and below a node, without their mark-up.
std::vector<std::string> TextsIn(Node& node);

// The visible nodes, one a line and indented, with their texts and the places of those that take touches. With a
// query, only the trees of the nodes that answer to it.
std::string DescribeTree(std::string_view query = {});

}  // namespace tambrel
