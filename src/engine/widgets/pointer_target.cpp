/*
 * Finds where a touch lies on a node's plane by sending a ray through the camera it was pressed
 * through.
 */
#include "engine/widgets/pointer_target.h"

#include "engine/render/camera.h"
#include "engine/widgets/node_space.h"

namespace tambrel {
namespace {

std::optional<Vec2> Project(const Ref<Camera>& camera, Vec2 position, const Node& node) {
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenToRay(position);
  const std::optional<PlaneHit> hit = HitPlane(node, ray.origin, ray.origin + ray.direction);
  return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

std::optional<Vec2> Touch::PointIn(const Node& node) const { return Project(camera, position, node); }

Vec2 Touch::DeltaIn(const Node& node) const {
  // Both ends are projected, since equal pixel distances cover unequal lengths on a tilted plane.
  // If either end has no point, the movement is zero.
  const std::optional<Vec2> from = Project(camera, position - delta, node);
  const std::optional<Vec2> to = PointIn(node);
  return from && to ? *to - *from : Vec2(0);
}

}  // namespace tambrel
