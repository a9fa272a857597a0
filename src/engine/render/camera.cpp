/*
 * Keeps a shared list of the cameras that were enabled, and turns points between the world, a
 * camera's viewport and its pixels. The matrix and the point functions both take the size of the
 * view from HalfViewAt, so they agree on where a point falls. The screen functions go through
 * PixelRect and the viewport ones, and a ray joins two points found that way.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/scene/screen.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// At 0 the near rectangle would have no size, and the perspective matrix would divide by 0.
constexpr float kNearestInPerspective = 0.01f;

// Every camera that was ever enabled and is not known to be destroyed.
struct KnownCameras : std::vector<Ref<Camera>> {};

}  // namespace

DEFINE_COMPONENT(Camera, "camera") {
  FIELDS(depth, layers, projection, orthographicSize, fieldOfView, nearClip, farClip, clears, background, viewport,
         target);
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  All(cameras);
  return cameras;
}

void Camera::All(std::vector<Ref<Camera>>& cameras) {
  cameras.clear();
  for (const Ref<Camera>& camera : WorldState<KnownCameras>()) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // Stops only at a strictly greater depth, so equals keep their listed order: of depths 0, 1, 0
    // the third goes between the other two.
    const auto above = std::ranges::find_if(cameras, [&](const auto& other) { return other->depth > camera->depth; });
    cameras.insert(above, camera);
  }
}

void Camera::OnEnable() {
  KnownCameras& known = WorldState<KnownCameras>();
  std::erase_if(known, [](const Ref<Camera>& camera) { return !camera; });
  // A disabled camera stays listed, so enabling it again must not add it twice.
  if (!std::exchange(listed, true)) known.push_back(this);
}

Rect Camera::PixelRect() const {
  const Vec2 whole = target ? target->Size() : Screen::Size();
  const Vec2 corner(viewport.x, viewport.y);
  return {corner * whole, (corner + Vec2(viewport.z, viewport.w)) * whole};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.Height() > 0 ? pixels.Width() / pixels.Height() : 1.0f;
}

float Camera::NearPlane() const {
  return projection == Projection::Perspective ? std::max(nearClip, kNearestInPerspective) : nearClip;
}

Vec2 Camera::HalfViewAt(float distance) const {
  // At 60 degrees and distance 10, half the height is 10 * tan(30 degrees), about 5.77.
  const float height =
      projection == Projection::Perspective ? distance * std::tan(fieldOfView * 0.5f * kDegToRad) : orthographicSize;
  return {height * Aspect(), height};
}

Mat4 Camera::ViewProjection() const {
  const Mat4 view =
      glm::translate(glm::mat4_cast(glm::conjugate(GetNode().WorldRotation())), -GetNode().WorldPosition());
  const Vec2 half = HalfViewAt(NearPlane());
  const auto project = projection == Projection::Perspective ? glm::frustumLH_NO<float> : glm::orthoLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, NearPlane(), farClip) * view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetNode().WorldRotation()) * (point - GetNode().WorldPosition());
  // Behind a perspective camera the half view is negative, which mirrors the point; the sign of z
  // tells.
  const Vec2 half = HalfViewAt(seen.z);
  if (half.y == 0) return {0.5f, 0.5f, seen.z};
  return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
  return GetNode().WorldPosition() + GetNode().WorldRotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect pixels = PixelRect();
  const Vec3 inView = WorldToViewport(point);
  return {pixels.min + Vec2(inView) * pixels.Size(), inView.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect pixels = PixelRect();
  return ViewportToWorld({(Vec2(point) - pixels.min) / pixels.Size(), point.z});
}

Ray Camera::ScreenToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, NearPlane()});
  // farClip must lie beyond the near plane: if equal, no direction is left to normalize; if less,
  // the ray runs backwards.
  return {origin, glm::normalize(ScreenToWorld({point, farClip}) - origin)};
}

}  // namespace tambrel
