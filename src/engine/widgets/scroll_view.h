#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/panel_spring.h"
#include "engine/widgets/pivot.h"

namespace tambrel {

class CenterOnChild;
class Panel;
class ScrollBar;
class WrapContent;

enum class Movement { Horizontal, Vertical, Both };
BOOST_DESCRIBE_ENUM(Movement, Horizontal, Vertical, Both)

// Scrolls the children of a clipping panel on its node. The node itself moves and the panel's clip offset moves the
// other way, so the node's local position tells how far it has scrolled. It runs on the real-time clock.
// Left alone it never moves: code may put it anywhere.
class ScrollView final : public Component {
  COMPONENT(ScrollView, Component);

 public:
  Panel& GetPanel() const;
  // 1 for an axis that scrolls, else 0.
  Vec2 Axes() const { return {movement != Movement::Vertical, movement != Movement::Horizontal}; }

  // Stops, and shows the end of the content that `contentPivot` names.
  void ResetPosition();
  // Ends momentum and spring.
  void Stop();
  void SpringTo(Vec2 localPosition, float strength = PanelSpring::kDefaultStrength);
  // Springs until that point of the node's space is in the middle of the view.
  void SpringToCenter(Vec2 point, float strength = PanelSpring::kDefaultStrength);
  // In the node's space.
  Vec2 ViewCenter() const;
  // The middle of the view once the momentum has run out, limits aside.
  Vec2 RestingCenter() const;
  bool IsDragging() const { return dragging; }
  bool IsMoving() const;

  // For the pointer router.
  bool AcceptsPointers() const { return draggable && IsActiveAndEnabled(); }
  // A press ends the momentum. True if that was fast.
  bool Catch();
  // False while another pointer drags it.
  bool BeginDrag();
  void Drag(Vec2 delta);
  void EndDrag();
  void Wheel(float steps);

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnFieldsChanged() override;
  void CheckContent() override;

  Movement movement = Movement::Vertical;
  Pivot contentPivot = Pivot::TopLeft;
  // Where content that is smaller than the view lies.
  Pivot restPivot = Pivot::TopLeft;
  // Room around the content.
  Vec2 padding;
  bool draggable = true;
  // Whether it resists being dragged past its content, and returns.
  bool springsBack = true;
  bool hasMomentum = true;
  // Gives the node a collider, so that drags on the gaps between the rows scroll too.
  bool dragsOnBackground = true;
  Ref<ScrollBar> scrollBar;
  Callback<> onDragStarted;
  Callback<> onDragFinished;

 private:
  friend class CenterOnChild;
  friend class WrapContent;

  int MainAxis() const { return movement == Movement::Horizontal ? 0 : 1; }
  Rect Content() const;
  // Where the middle of the view can be for the view to be full.
  Rect TravelOver(const Rect& content) const;
  // Where the player can leave the middle of the view; nothing when there is no limit.
  std::optional<Rect> Limits() const;
  Vec2 Overshoot(Vec2 center, const std::optional<Rect>& limits) const;
  Vec2 PositionFor(Vec2 center) const;
  void MoveTo(Vec2 center);
  void MeasureDrag();
  void Coast();
  void FollowBar(float value);

  Ref<CenterOnChild> centering;
  Ref<WrapContent> wrapping;
  // These are of the middle of the view, which moves against the content.
  Vec2 velocity;
  Vec2 draggedThisFrame;
  bool dragging = false;
  bool coasting = false;
  bool coastsFromWheel = false;
};

}  // namespace tambrel
