#pragma once

#include <optional>

#include "engine/base/math.h"

namespace tambrel {

class Node;

// The room that the shown widgets and colliders on and below a node take, in the space of `space`. A clipping panel
// takes the room of its clip. Only the nodes' own active flags count, so a hidden window can be laid out.
std::optional<Rect> ContentBounds(const Node& node, const Node& space);
// The same for all of a node's children, in its own space.
std::optional<Rect> ChildrenBounds(const Node& node);

}  // namespace tambrel
