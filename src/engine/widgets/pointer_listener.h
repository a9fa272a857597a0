#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

// Hands its node's pointer events to callbacks, each with the node.
class PointerListener final : public Component, public PointerTarget {
  COMPONENT(PointerListener, Component);

 public:
  // The node's listener, added if it has none.
  static PointerListener& Of(Node& node);

  void OnPress(const Touch&, bool pressed) override { onPress(GetNode(), pressed); }
  void OnClick(const Touch&) override { onClick(GetNode()); }
  void OnDragStart(const Touch&) override { onDragStart(GetNode()); }
  void OnDrag(const Touch& touch) override { onDrag(GetNode(), touch.delta); }
  void OnDragEnd(const Touch&) override { onDragEnd(GetNode()); }

  Callback<Ref<Node>, bool> onPress;
  Callback<Ref<Node>> onClick;
  Callback<Ref<Node>> onDragStart;
  Callback<Ref<Node>, Vec2> onDrag;  // With the movement in pixels.
  Callback<Ref<Node>> onDragEnd;
};

}  // namespace tambrel
