#pragma once

#include <algorithm>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>
#include <type_traits>

namespace tambrel {

// x points right, y up and z away from the viewer. Angles are in degrees, counter-clockwise about z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp01(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Truncates towards zero. Values beyond the type's range give its nearest end, and NaN gives 0.
template <std::integral To = int, std::floating_point From>
constexpr To ToInt(From value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

// Narrows an integer; values beyond the type's range give its nearest end.
template <std::integral To = int, std::integral From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
  using Unsigned = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
  using Unsigned = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
}

// Turns about z first, then x, then y.
Quat EulerToQuat(Vec3 degrees);
// Each angle of the result lies in [0, 360).
Vec3 QuatToEuler(const Quat& rotation);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1.0f)); }

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace tambrel
