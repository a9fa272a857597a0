// A node's position, turn and scale, locally and in the world.

#include <cmath>

#include "engine/scene/node.h"

namespace tambrel {
namespace {

// Nearly everything turns about z alone, or not at all.
glm::mat3 RotationMatrix(Vec3 euler) {
  if (euler.x != 0.0f || euler.y != 0.0f) return glm::mat3_cast(EulerToQuat(euler));
  if (euler.z == 0.0f) return glm::mat3(1.0f);
  const float cosine = std::cos(euler.z * kDegToRad);
  const float sine = std::sin(euler.z * kDegToRad);
  return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

}  // namespace

void Node::ResetLocalPose() {
  SetLocalPosition(Vec3(0.0f));
  SetLocalEuler(Vec3(0.0f));
  SetLocalScale(Vec3(1.0f));
}

Quat Node::WorldRotation() const { return parent ? parent->WorldRotation() * LocalRotation() : LocalRotation(); }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Node::SetWorldPosition(Vec3 value) { SetLocalPosition(parent ? parent->WorldToLocal(value) : value); }

Vec3 Node::WorldToLocal(Vec3 point) const {
  // Undone one node at a time, since a matrix with a flat axis has no inverse.
  if (parent) point = parent->WorldToLocal(point);
  point = (point - position) * RotationMatrix(euler);
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] != 0.0f ? point[axis] / scale[axis] : 0.0f;
  return point;
}

void Node::OutdateWorldMatrix() {
  worldMatrixIsStale = true;
  for (const auto& child : children) {
    if (!child->worldMatrixIsStale) child->OutdateWorldMatrix();
  }
}

void Node::RefreshWorldMatrix() const {
  static const Mat4 kIdentity(1.0f);
  const Mat4& outer = parent ? parent->WorldMatrix() : kIdentity;
  const auto toWorld = [&](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
  const glm::mat3 rotation = RotationMatrix(euler);
  for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] = toWorld(rotation[axis] * scale[axis]);
  worldMatrix[3] = toWorld(position) + outer[3];
  worldMatrixIsStale = false;
}

}  // namespace tambrel
