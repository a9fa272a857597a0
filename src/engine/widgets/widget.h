#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/widgets/edge_anchor.h"
#include "engine/widgets/pivot.h"

namespace tambrel {

class Panel;

// A rectangle of the UI. A plain one draws nothing: it groups, fades and gives others an area. A kind that draws
// overrides DrawWidget and DrawnArea.
//
// Widgets draw in the order of their panels' depth, then their own depth, then their place in the tree. A depth adds to
// the depths above it, and alpha multiplies with the alphas above it.
class Widget : public Renderer {
  COMPONENT(Widget, Renderer);

 public:
  // A width or height that follows the content.
  static constexpr float kNatural = -1;

  virtual Vec2 Size() const;
  // What the content takes by itself.
  virtual Vec2 NaturalSize() const { return Vec2(0); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Negative lengths count as 0.
  void SetSize(Vec2 value) { size = glm::max(value, 0.0f); }
  void SetWidth(float width) { size.x = std::max(width, 0.0f); }
  void SetHeight(float height) { size.y = std::max(height, 0.0f); }
  // Takes the content's present size, and keeps it when the content changes.
  void FitToContent() { SetSize(NaturalSize()); }
  // In the node's space: the pivot lies at the origin.
  Rect Area() const { return AreaAround(pivot, Size()); }

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // With the widgets and panels above. Only an active widget knows them.
  float FinalAlpha() const;

  int Depth() const { return depth; }
  void SetDepth(int value);
  // Where it stands among all renderers. It shifts as widgets come and go: to stay beside one, use DrawBeside.
  DrawOrder Order() override;

  // Anchored edges are followed late in every frame; this follows them now.
  void UpdateAnchors();

  std::optional<Bounds> WorldBounds() final;
  void Draw(DrawList& list) final;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { UpdateAnchors(); }
  void OnHierarchyChanged() override;
  void OnFieldsChanged() override;

  Color color;
  Pivot pivot = Pivot::Center;

  // One tied edge of an axis moves the widget; two also size it.
  std::optional<EdgeAnchor> anchorLeft, anchorRight, anchorBottom, anchorTop;
  Ref<Widget> anchorTo;
  AnchorArea anchorArea = AnchorArea::Parent;
  // Ties each edge that is otherwise free to the same edge of the other, `inset` further in.
  bool stretch = false;
  Vec2 inset;

 protected:
  // In the node's space; nothing when there is nothing to draw.
  virtual std::optional<Rect> DrawnArea() { return std::nullopt; }
  // The list is set to the node's space and the panels' clips. `tint` is the colour with the final alpha.
  virtual void DrawWidget(DrawList& /*list*/, Color /*tint*/) {}

  // As it was set: an axis may be kNatural.
  Vec2 size{kNatural};

 private:
  friend class WidgetTree;

  Rect AnchorRect();

  int depth = 0;
  bool followingAnchors = false;
  // Kept by the WidgetTree.
  Ref<Widget> outerWidget;
  Ref<Panel> panel;
  int arrangedDepth = 0;
  int arrangedQueue = 0;
};

}  // namespace tambrel
