#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace tambrel {

class BoxCollider;
class Camera;

struct PointerHit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<BoxCollider> collider;
  Ref<Camera> camera;
};

// Brings pointers to the PointerTargets and scroll views under them. Positions are screen pixels.
namespace PointerRouter {

// Routes this frame's input events. The frame loop calls it after Input::BeginFrame.
void RouteEvents();
// The top collider of the top camera that has one at that point.
PointerHit HitTest(Vec2 position);
// Of the pointer event being routed, or else of the last one.
Vec2 LastPosition();

}  // namespace PointerRouter
}  // namespace tambrel
