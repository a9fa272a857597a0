// A node's position, turn and scale, locally and in the world.

#include <algorithm>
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

constexpr size_t kFetchAhead = 4;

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
  const size_t count = children.size();
  if (count == 1) {
    if (!firstChild->worldMatrixIsStale) firstChild->OutdateWorldMatrix();
    return;
  }
  // A moved subtree is mostly cold, and each child would be waited for in turn. Asking for the next few children's
  // flags and lists while this one is marked lets the waits overlap. They lie together near a node's start, and may
  // cross a line.
  const auto fetch = [](const Node& child) {
    __builtin_prefetch(&child.worldMatrixIsStale);
    __builtin_prefetch(reinterpret_cast<const char*>(&child.children + 1) - 1);
  };
  for (size_t i = 0; i < std::min(kFetchAhead, count); ++i) fetch(*children[i]);
  for (size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) fetch(*children[i + kFetchAhead]);
    Node& child = *children[i];
    if (!child.worldMatrixIsStale) child.OutdateWorldMatrix();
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
