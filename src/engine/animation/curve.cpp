/*
 * Looks up curves by name and computes their easing. Ease settles both ends before choosing a
 * formula, so the formulas only see `t` strictly between 0 and 1.
 */
#include "engine/animation/curve.h"

#include <boost/mp11/algorithm.hpp>
#include <cmath>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

float Anticipate(float t) {
  constexpr float kPull = 1.70158f;  // Draws back by a tenth of the way.
  return t * t * ((kPull + 1) * t - kPull);
}

// A fall and three ever smaller hops: parabolas of one gravity, each given by its end, its apex and its height.
float Bounce(float t) {
  struct Hop {
    float end, apex, height;
  };
  // Each height is the square of half the hop's width, so the hops meet at exactly 1. The second
  // runs from 1 to 2 and dips to 0.75 at 1.5.
  constexpr Hop kHops[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
  const float time = t * 2.75f;
  for (const Hop& hop : kHops) {
    if (time < hop.end) return 1 - hop.height + (time - hop.apex) * (time - hop.apex);
  }
  return 1;
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  // At `t` = 1 this would give about 1.0005, so the exact end depends on Ease returning 1 itself.
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

}  // namespace

std::optional<Curve> CurveNamed(std::string_view name) {
  std::optional<Curve> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Curve>>([&](auto enumerator) {
    // Only the enumerator is lowered: "inout" is found, "InOut" is not.
    if (ToLower(enumerator.name) == name) found = enumerator.value;
  });
  return found;
}

float Ease(Curve curve, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (curve) {
    case Curve::Smooth: return t * t * (3 - 2 * t);
    case Curve::Linear: return t;
    case Curve::Step: return 0;
    case Curve::In: return t * t;
    case Curve::Out: return 1 - left * left;
    case Curve::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    // Anticipate run backwards, so it overshoots the end instead of drawing back at the start.
    case Curve::Back: return 1 - Anticipate(left);
    case Curve::Anticipate: return Anticipate(t);
    case Curve::Bounce: return Bounce(t);
    case Curve::Elastic: return Elastic(t);
  }
  return t;
}

}  // namespace tambrel
