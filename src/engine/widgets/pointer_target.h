#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace tambrel {

class Camera;
class Node;

// One pointer, from its press to its release. Positions are screen pixels.
struct Touch {
  // Where it points in a node's x-y plane; nothing if that is seen edge on.
  std::optional<Vec2> PointIn(const Node& node) const;
  // How far this event has moved it in that plane.
  Vec2 DeltaIn(const Node& node) const;

  int id = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  Ref<Camera> camera;  // Through which it was pressed.
};

// A component derives from this too in order to hear the pointers that are pressed on its node's collider.
// A pointer stays with that node until it is released, and a release is heard even if the node was hidden meanwhile.
// The order is: press, drag start, drags, drag end, release, click.
class PointerTarget {
 public:
  virtual void OnPress(const Touch& /*touch*/, bool /*pressed*/) {}
  // Released over the same collider, having neither scrolled nor strayed far.
  virtual void OnClick(const Touch& /*touch*/) {}
  virtual void OnDragStart(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnDragEnd(const Touch& /*touch*/) {}
  // True keeps drags on this node from scrolling the view that it lies in.
  virtual bool KeepsDrags() const { return false; }

 protected:
  ~PointerTarget() = default;
};

}  // namespace tambrel
