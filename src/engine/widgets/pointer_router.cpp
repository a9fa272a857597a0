/*
 * Turns input events into calls on pointer targets and scroll views. A press that hits a collider
 * makes a Capture, and later events with the same id go to that capture, wherever the pointer is,
 * until its release removes it. Movement first has to pass kDragDistance; then BeginDrag picks a
 * scroll view, unless a target keeps the drag, and each further move goes to both. Wheel events
 * need no capture and go straight to a view under the pointer. Captures and the last position live
 * in the WorldState.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world_state.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_target.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_tree.h"

namespace tambrel {
namespace {

// In UI units from the press.
constexpr float kDragDistance = 10;
constexpr float kClickDistance = 48;

// A pointer that was pressed on a collider and is still down.
struct Capture {
  Touch touch;
  Ref<BoxCollider> collider;
  // Held apart from the collider, so that the release can still be told when the collider is gone.
  Ref<Node> node;
  Ref<Node> forwardTo;
  Ref<ScrollView> scrolling = {};
  bool dragging = false;
  // Once false it stays false, so a pointer that strays and comes back does not click.
  bool mayClick = true;
};

struct RouterState {
  std::vector<Capture> captures;
  std::vector<Ref<Camera>> cameras;
  Vec2 lastPosition;
};

// A handler may add components to the node, or destroy it.
template <class Action>
void ForEachTarget(const Ref<Node>& node, Action action) {
  // The count is taken once, so components that a handler appends do not hear this event. The node
  // is tested again on each turn because a handler may have destroyed it.
  const size_t count = node ? node->Components().size() : 0;
  for (size_t i = 0; i < count && node; ++i) {
    Component& component = *node->Components()[i];
    auto* target = dynamic_cast<PointerTarget*>(&component);
    if (target && component.IsEnabled()) Guarded(component.GetComponentType().name, [&] { action(*target); });
  }
}

template <class Action>
void Tell(const Capture& capture, Action action) {
  ForEachTarget(capture.node, action);
  ForEachTarget(capture.forwardTo, action);
}

// With forwardTo set, the views around that node scroll, not those around the collider's own.
Ref<Node> ScrollOrigin(const BoxCollider& collider) {
  return collider.forwardTo ? collider.forwardTo : collider.GetNode();
}

// From the innermost outwards.
template <class Action>
void ForEachScrollView(Ref<Node> node, Action action) {
  for (; node; node = node->Parent()) {
    ScrollView* view = node->FindComponent<ScrollView>();
    if (view && view->AcceptsPointers()) action(*view);
  }
}

// The innermost view that scrolls mainly that way, or else the innermost of all.
Ref<ScrollView> ChooseScrollView(const Ref<Node>& origin, Vec2 movement) {
  const int axis = std::abs(movement.x) > std::abs(movement.y) ? 0 : 1;
  Ref<ScrollView> chosen;
  ForEachScrollView(origin, [&](ScrollView& view) {
    // A view further out replaces the chosen one only if it scrolls along the axis and the chosen
    // one cannot. For a movement of (3, -20), a vertical list wins over the horizontal strip
    // inside it.
    if (!chosen || (chosen->Axes()[axis] == 0 && view.Axes()[axis] != 0)) chosen = view;
  });
  return chosen;
}

Ref<BoxCollider> TopCollider(const Camera& camera, Vec2 position) {
  if (camera.target || !camera.PixelRect().Contains(position)) return {};
  const Vec3 start = camera.ScreenToRay(position).origin;
  const Vec3 end = camera.ScreenToWorld(Vec3(position, camera.farClip));
  BoxCollider* top = nullptr;
  for (BoxCollider* collider : WidgetTree::Colliders()) {
    if (!camera.layers.Contains(collider->GetNode().GetLayer()) || !collider->IsHitBy(start, end)) continue;
    // On equal orders the later collider wins. LiesBehind ranks by the same two keys and must
    // change together with this.
    if (!top || collider->SortingOrder() >= top->SortingOrder()) top = collider;
  }
  return top;
}

void Press(const PointerEvent& event) {
  const PointerHit hit = PointerRouter::HitTest(event.position);
  // Without a capture, the later moves and release of this pointer are ignored.
  if (!hit) return;
  Capture& capture = WorldState<RouterState>().captures.emplace_back(
      Touch{event.id, event.position, Vec2(0), event.position, hit.camera}, hit.collider, hit.collider->GetNode(),
      hit.collider->forwardTo);
  // A tap that stops a list is not meant for the row that happens to pass.
  ForEachScrollView(ScrollOrigin(*hit.collider), [&](ScrollView& view) {
    // Catch also halts the view, so it is called on all of them, even after the click is lost.
    if (view.Catch()) capture.mayClick = false;
  });
  Tell(capture, [&](PointerTarget& target) { target.OnPress(capture.touch, true); });
}

void BeginDrag(Capture& capture) {
  capture.dragging = true;
  // The first drag covers the whole way from the press, so the distance spent on reaching the
  // threshold is not lost.
  capture.touch.delta = capture.touch.position - capture.touch.pressPosition;
  bool kept = false;
  Tell(capture, [&](PointerTarget& target) { kept |= target.KeepsDrags(); });
  if (!kept && capture.collider) {
    const Ref<ScrollView> view = ChooseScrollView(ScrollOrigin(*capture.collider), capture.touch.delta);
    // The click is lost even if the view refuses the drag because another pointer already holds
    // it.
    if (view) capture.mayClick = false;
    if (view && view->BeginDrag()) capture.scrolling = view;
  }
  Tell(capture, [&](PointerTarget& target) { target.OnDragStart(capture.touch); });
}

void Move(Capture& capture, Vec2 position) {
  Touch& touch = capture.touch;
  if (position == touch.position) return;
  touch.delta = position - std::exchange(touch.position, position);
  // Measured from the press in UI units, so the thresholds do not depend on the resolution. At 0.5
  // units per pixel, a drag starts beyond 20 pixels.
  const float distance = glm::distance(position, touch.pressPosition) * UiRoot::UnitsPerPixel();
  if (distance > kClickDistance) capture.mayClick = false;
  if (!capture.dragging && distance > kDragDistance) BeginDrag(capture);
  if (!capture.dragging) return;
  // The view scrolls first, so targets hear OnDrag with the content already moved.
  if (capture.scrolling) capture.scrolling->Drag(touch.DeltaIn(capture.scrolling->GetNode()));
  Tell(capture, [&](PointerTarget& target) { target.OnDrag(touch); });
}

bool LiesBehind(const PointerHit& hit, const Capture& capture) {
  const Ref<Camera>& camera = capture.touch.camera;
  // Between cameras only depth counts; sorting orders are compared under one camera alone.
  if (hit.camera != camera) return camera && hit.camera->depth < camera->depth;
  const auto rank = [](const Ref<BoxCollider>& collider) {
    const auto all = WidgetTree::Colliders();
    return std::pair(collider->SortingOrder(), std::ranges::find(all, collider.Get()) - all.begin());
  };
  return rank(hit.collider) < rank(capture.collider);
}

bool IsStillOnTarget(const Capture& capture) {
  if (!capture.collider || !capture.collider->IsActiveAndEnabled()) return false;
  const PointerHit hit = PointerRouter::HitTest(capture.touch.position);
  if (hit.collider == capture.collider) return true;
  // A button that shrinks while it is held may slip from under a pointer that kept still. That counts, unless something
  // has come to lie over it.
  return !capture.dragging && (!hit || LiesBehind(hit, capture));
}

void Release(Capture& capture, const PointerEvent& event) {
  // The last stretch of movement is handled before the drag ends. A cancelled event's position is
  // not used.
  if (!event.cancelled) Move(capture, event.position);
  const Touch& touch = capture.touch;
  if (capture.scrolling) capture.scrolling->EndDrag();
  if (capture.dragging) Tell(capture, [&](PointerTarget& target) { target.OnDragEnd(touch); });
  Tell(capture, [&](PointerTarget& target) { target.OnPress(touch, false); });

  // Tested after the targets have heard the release, so a handler that disables the collider also
  // prevents the click. Unlike the other events, the click does not go to forwardTo.
  if (event.cancelled || !capture.mayClick || !IsStillOnTarget(capture)) return;
  ForEachTarget(capture.node, [&](PointerTarget& target) { target.OnClick(touch); });
}

void Route(const PointerEvent& event) {
  RouterState& state = WorldState<RouterState>();
  // Set before anything is routed, so a handler that asks for LastPosition gets this event's.
  state.lastPosition = event.position;
  const auto capture = std::ranges::find(state.captures, event.id, [](const Capture& c) { return c.touch.id; });
  if (capture == state.captures.end()) {
    if (event.type == PointerEvent::Type::Press) Press(event);
  } else if (event.type == PointerEvent::Type::Move) {
    Move(*capture, event.position);
  } else if (event.type == PointerEvent::Type::Release) {
    Release(*capture, event);
    state.captures.erase(capture);
  }
}

void Route(const WheelEvent& event) {
  const PointerHit hit = PointerRouter::HitTest(event.position);
  if (!hit) return;
  // The wheel counts as vertical movement: it prefers a view that scrolls up and down, but still
  // moves a horizontal strip if there is no such view.
  if (const Ref<ScrollView> view = ChooseScrollView(ScrollOrigin(*hit.collider), {0, 1})) view->Wheel(event.steps);
}

}  // namespace

void PointerRouter::RouteEvents() {
  for (const InputEvent& event : Input::Events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Route(*pointer);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) Route(*wheel);
  }
}

PointerHit PointerRouter::HitTest(Vec2 position) {
  std::vector<Ref<Camera>>& cameras = WorldState<RouterState>().cameras;
  Camera::All(cameras);
  // Cameras are tried from the last to the first, and the first with a hit wins, whatever the
  // sorting orders under the others.
  for (size_t i = cameras.size(); i-- > 0;) {
    if (const Ref<BoxCollider> collider = TopCollider(*cameras[i], position)) return {collider, cameras[i]};
  }
  return {};
}

Vec2 PointerRouter::LastPosition() { return WorldState<RouterState>().lastPosition; }

}  // namespace tambrel
