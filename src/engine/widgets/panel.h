#pragma once

#include "engine/base/math.h"
#include "engine/render/clip_area.h"
#include "engine/scene/component.h"

namespace tambrel {

class DrawList;
class Widget;

// Fades, clips and orders the widgets and colliders on and below its node. Its depth and sorting order add to those of
// the panels above it.
class Panel final : public Component {
  COMPONENT(Panel, Component);

 public:
  // With the panels above. Only an active panel knows them.
  float FinalAlpha() const;
  int FinalSortingOrder() const;

  int Depth() const { return depth; }
  void SetDepth(int value);
  // The first and last drawn of the widgets on and below it, or empty; an effect can be drawn beside them.
  Ref<Widget> LastWidget() const;

  // Turns clipping on.
  void SetClipRegion(Vec2 regionCenter, Vec2 regionSize);
  // In the node's space, with the offset.
  Rect ClipRect() const { return Rect::FromCenter(center + clipOffset, size); }
  // The same in the world.
  ClipArea WorldClip() const;
  // Moves the node across its parent while the clip stays where it is.
  void ScrollTo(Vec2 localPosition);

  // These three take the panels above into account.
  bool Hides(const Bounds& bounds) const;
  bool Shows(Vec3 rayStart, Vec3 rayEnd) const;
  void AddClips(DrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;
  void OnFieldsChanged() override { SetDepth(depth); }

  float alpha = 1;
  int sortingOrder = 0;
  bool clip = false;
  Vec2 center;
  Vec2 size;
  Vec2 clipOffset;
  Vec2 softness;  // Drawing fades out over this distance inside the clip's edges.

 private:
  friend class WidgetTree;

  int depth = 0;
  // Kept by the WidgetTree.
  Ref<Panel> outerPanel;
  Ref<Widget> firstWidget;
  Ref<Widget> lastWidget;
  int arrangedDepth = 0;
};

}  // namespace tambrel
