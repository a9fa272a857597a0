#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

class Panel;
class Widget;

// The area in which pointers reach its node, and the room that the node takes in a layout. Without a size of its own it
// covers the node's widget, or else its panel's clip region; so it does when a template gives them all one size.
class BoxCollider final : public Component {
  COMPONENT(BoxCollider, Component);

 public:
  // In the node's space. On a clipping panel's node it keeps still while the panel scrolls.
  Rect Area() const;
  Vec2 Size() const { return Area().Size(); }
  Vec2 Center() const { return Area().Center(); }
  // Either of these ends the following.
  void SetSize(Vec2 value);
  void SetCenter(Vec2 value);

  // Whether the world-space segment meets it where its panels show it. What is faded out from above is not met; its own
  // widget may be invisible.
  bool IsHitBy(Vec3 rayStart, Vec3 rayEnd) const;
  int SortingOrder() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;
  void OnFieldsChanged() override;

  // Presses and drags also go to this node, and a scroll view on or above it is the one that scrolls.
  Ref<Node> forwardTo;

 private:
  friend class WidgetTree;

  static constexpr float kFollow = -1;

  Rect UnscrolledArea() const;
  Panel* OwnClippingPanel() const;

  Vec2 size{kFollow};
  Vec2 center;
  // Kept by the WidgetTree.
  Ref<Widget> outerWidget;
  Ref<Panel> panel;
};

}  // namespace tambrel
