/*
 * Scrolls by moving the panel's node under a clip that stays still. Most of the code thinks in
 * centres: the point of the node's space that lies in the middle of the view, which MoveTo turns
 * into a node position. A drag, coasting, a spring and the bar take turns, and Stop ends coasting
 * and the spring before another begins. During a drag Update measures the speed, EndDrag hands it
 * to Coast, and Coast runs each frame until the view rests within its limits. LateUpdate then
 * shows the result on the bar.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/center_on_child.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/wrap_content.h"

namespace tambrel {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kWheelFriction = 12;
constexpr float kOvershootFriction = 30;
constexpr float kReturnRate = 12;
constexpr float kSpeedMemory = 25;

// Speeds, in units per second. At the greatest, a list that recycles one row a frame still keeps up.
constexpr float kMaxSpeed = 2400;
constexpr float kCatchSpeed = 200;
constexpr float kRestSpeed = 6;

constexpr float kRestDistance = 0.2f;
// How far one wheel step goes: it adds a speed of 90 * 12 = 1080, and friction at rate 12 uses
// that up in about 1080 / 12 = 90 units.
constexpr float kWheelDistance = 90;
// How much of a drag past the limits is followed.
constexpr float kOverdrag = 0.4f;

float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

Vec2 LimitSpeed(Vec2 velocity) { return glm::clamp(velocity, -kMaxSpeed, kMaxSpeed); }

}  // namespace

DEFINE_COMPONENT(ScrollView, "scroll") {
  FIELDS(movement, contentPivot, restPivot, padding, draggable, springsBack, hasMomentum, dragsOnBackground);
  OPTIONAL_FIELDS(scrollBar);
}

Panel& ScrollView::GetPanel() const { return *GetComponent<Panel>(); }

void ScrollView::CheckContent() {
  if (!GetComponent<Panel>()) throw std::invalid_argument("a scroll view needs a panel on its node");
}

void ScrollView::OnFieldsChanged() {
  if (const Ref<Panel> panel = GetComponent<Panel>()) panel->clip = true;
}

void ScrollView::OnCreate() {
  if (dragsOnBackground && !GetComponent<BoxCollider>()) GetNode().AddComponent<BoxCollider>();
  if (scrollBar) scrollBar->onChange.Add({this, &ScrollView::FollowBar});
}

void ScrollView::OnDisable() {
  // If it was left beyond its limits, it returns when it is shown again.
  coasting |= std::exchange(dragging, false);
  // Only the way back to the limits is left to coast, not the old momentum.
  velocity = Vec2(0);
}

// --- Geometry ---

Vec2 ScrollView::ViewCenter() const { return GetPanel().ClipRect().Center(); }

// A speed that decays at rate kFriction covers speed / kFriction in all: 350 units per second go
// 100 units further.
Vec2 ScrollView::RestingCenter() const { return ViewCenter() + velocity / kFriction; }

Rect ScrollView::Content() const {
  const std::optional<Rect> bounds = ChildrenBounds(GetNode());
  // Without children, the panel's own region stands in, without its scroll offset.
  if (!bounds) return Rect::FromCenter(GetPanel().center, GetPanel().size);
  return {bounds->min - padding, bounds->max + padding};
}

// The range of centres that keep the view inside the content: content from 0 to 1000 and a view of
// 300 give 150 to 850. Content from 0 to 200 would give 150 to 50, so that axis shrinks to the
// single point that restPivot picks.
Rect ScrollView::TravelOver(const Rect& content) const {
  const Vec2 halfView = GetPanel().size * 0.5f;
  Rect travel{content.min + halfView, content.max - halfView};
  const Vec2 rest = PointAt(travel, restPivot);
  for (int axis = 0; axis < 2; ++axis) {
    if (travel.min[axis] > travel.max[axis]) travel.min[axis] = travel.max[axis] = rest[axis];
  }
  return travel;
}

// Nothing means that the view may travel without end.
std::optional<Rect> ScrollView::Limits() const {
  if (!springsBack || (wrapping && wrapping->IsActiveAndEnabled())) return std::nullopt;
  if (centering && centering->IsActiveAndEnabled()) return centering->Span();
  return TravelOver(Content());
}

Vec2 ScrollView::Overshoot(Vec2 center, const std::optional<Rect>& limits) const {
  // Signed, zero within the limits and on an axis that does not scroll.
  return limits ? (center - glm::clamp(center, limits->min, limits->max)) * Axes() : Vec2(0);
}

Vec2 ScrollView::PositionFor(Vec2 center) const {
  // The node moves against the view: to bring the centre from 0 to 100, its origin goes to -100,
  // then mapped into the parent's space, which ScrollTo expects.
  return MapPoint((ViewCenter() - center) * Axes(), &GetNode(), GetNode().Parent().Get());
}

void ScrollView::MoveTo(Vec2 center) { GetPanel().ScrollTo(PositionFor(center)); }

// --- Moved by code ---

void ScrollView::ResetPosition() {
  // A spring left running would carry the node away again.
  Stop();
  MoveTo(PointAt(TravelOver(Content()), contentPivot));
}

void ScrollView::Stop() {
  velocity = Vec2(0);
  coasting = false;
  if (const Ref<PanelSpring> spring = GetComponent<PanelSpring>()) spring->Stop();
}

void ScrollView::SpringTo(Vec2 localPosition, float strength) {
  Stop();
  PanelSpring::Of(GetNode()).Begin(localPosition, strength);
}

void ScrollView::SpringToCenter(Vec2 point, float strength) { SpringTo(PositionFor(point), strength); }

bool ScrollView::IsMoving() const {
  const Ref<PanelSpring> spring = GetComponent<PanelSpring>();
  return dragging || coasting || (spring && spring->IsMoving());
}

// --- Moved by the player ---

bool ScrollView::Catch() { return !dragging && glm::length(std::exchange(velocity, Vec2(0))) > kCatchSpeed; }

bool ScrollView::BeginDrag() {
  // A second pointer cannot take over a drag; the false result tells the caller not to feed this
  // view.
  if (dragging) return false;
  Stop();
  dragging = true;
  draggedThisFrame = Vec2(0);
  onDragStarted();
  return true;
}

void ScrollView::Drag(Vec2 delta) {
  if (!dragging) return;
  const std::optional<Rect> limits = Limits();
  const Vec2 from = ViewCenter();
  // The resistance is undone, the movement added, and the resistance applied again, so that the
  // pull is the same in small or large steps. From 40 past the limit, the unresisted place is 100;
  // 10 more makes 110, which is shown as 44.
  const Vec2 unresisted = from + Overshoot(from, limits) * (1 / kOverdrag - 1) - delta * Axes();
  const Vec2 to = unresisted - Overshoot(unresisted, limits) * (1 - kOverdrag);
  draggedThisFrame += to - from;
  MoveTo(to);
}

void ScrollView::MeasureDrag() {
  // The movement is kept for a later frame, as no speed can be had from zero time.
  if (Time::RealDelta() <= 0) return;
  const Vec2 speed = std::exchange(draggedThisFrame, Vec2(0)) / Time::RealDelta();
  // Blends in the old speed, of which about 37% is left after 0.04 s, so holding still before
  // letting go lets the momentum die.
  velocity = LimitSpeed(Lerp(speed, velocity, Decay(kSpeedMemory)));
}

void ScrollView::EndDrag() {
  if (!std::exchange(dragging, false)) return;
  // Movement since the last Update is not in the speed yet. Without any, measuring again would
  // only weaken it.
  if (draggedThisFrame != Vec2(0)) MeasureDrag();
  if (!hasMomentum) velocity = Vec2(0);
  // Set even at zero speed, since the view may have to return from beyond its limits.
  coasting = true;
  coastsFromWheel = false;
  if (centering && centering->IsActiveAndEnabled()) centering->Recenter();
  onDragFinished();
}

void ScrollView::Wheel(float steps) {
  if (dragging || steps == 0) return;
  if (centering && centering->IsActiveAndEnabled()) return centering->Step(steps > 0 ? -1 : 1);
  // Read before Stop clears it. Quick wheel steps add up, but momentum from a drag is dropped.
  Vec2 speed = coastsFromWheel ? velocity : Vec2(0);
  Stop();
  // Away from the player is up a list and back along a strip.
  speed[MainAxis()] += steps * kWheelDistance * kWheelFriction * (MainAxis() == 0 ? -1 : 1);
  velocity = LimitSpeed(speed);
  coasting = coastsFromWheel = true;
}

void ScrollView::Coast() {
  const std::optional<Rect> limits = Limits();
  const Vec2 outside = Overshoot(ViewCenter(), limits);
  Vec2 center = ViewCenter();
  for (int axis = 0; axis < 2; ++axis) {
    const float inside = coastsFromWheel ? kWheelFriction : kFriction;
    const float friction = outside[axis] != 0 ? kOvershootFriction : inside;
    // The exact distance covered by a decaying speed during this frame, so the length of a coast
    // hardly depends on the frame rate.
    center[axis] += velocity[axis] * (1 - Decay(friction)) / friction;
    velocity[axis] *= Decay(friction);
  }

  const Vec2 overshoot = Overshoot(center, limits);
  coasting = glm::length(velocity) > kRestSpeed || glm::length(overshoot) > kRestDistance;
  // A wheel coast that crosses a limit from inside ends right there, while one from a drag runs
  // over and is drawn back.
  const bool stopsDead = !coasting || (coastsFromWheel && glm::length(outside) < kRestDistance && overshoot != Vec2(0));
  if (stopsDead) velocity = Vec2(0);
  MoveTo(center - overshoot * (stopsDead ? 1 : 1 - Decay(kReturnRate)));
}

void ScrollView::Update() {
  if (dragging) {
    MeasureDrag();
  } else if (coasting) {
    Coast();
  }
}

// --- The bar: its value runs from the left or the top ---

void ScrollView::LateUpdate() {
  // A held bar leads and the view follows, so it is not written to here.
  if (!scrollBar || scrollBar->IsHeld()) return;
  const int axis = MainAxis();
  const Rect content = Content();
  const Rect travel = TravelOver(content);
  const float length = travel.Size()[axis];
  const float passed = axis == 0 ? ViewCenter().x - travel.min.x : travel.max.y - ViewCenter().y;
  const float view = GetPanel().size[axis];
  // The travel is the content less the view, so the sum is the content: a view of 300 with 700 to
  // travel fills 0.3 of the bar.
  scrollBar->SetBarSize(length > 0 ? view / (view + length) : 1);
  scrollBar->SetValue(length > 0 ? passed / length : 1);
}

void ScrollView::FollowBar(float value) {
  // Values that LateUpdate sets must not come back as movement, or they would stop the coasting
  // that they show.
  if (!scrollBar || !scrollBar->IsHeld()) return;
  Stop();
  // The bar counts from the top and fractions from the bottom, so value 0 becomes 1 in y. MoveTo
  // ignores the axis that does not scroll.
  MoveTo(PointAt(TravelOver(Content()), Vec2(value, 1 - value)));
}

}  // namespace tambrel
