#include "engine/base/math.h"

#include <cmath>

namespace tambrel {

Quat EulerToQuat(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 QuatToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // With x at a right angle, y and z turn about the same axis: y takes all of it.
  const bool locked = std::abs(sinX) > 0.99999f;
  const Vec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0.0f : std::atan2(m[0][1], m[1][1]));
  Vec3 degrees = radians * kRadToDeg;
  for (int axis = 0; axis < 3; ++axis) {
    if (degrees[axis] < 0.0f) degrees[axis] = degrees[axis] > -1e-4f ? 0.0f : degrees[axis] + 360.0f;
  }
  return degrees;
}

}  // namespace tambrel
