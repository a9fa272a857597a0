#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string_view>

namespace tambrel {

// How a value travels from one key, or one end of a tween, to the next.
BOOST_DEFINE_ENUM_CLASS(Curve, Smooth, Linear, Step, In, Out, InOut, Back, Anticipate, Bounce, Elastic)

// By its name in lower case.
std::optional<Curve> CurveNamed(std::string_view name);

// How far along the way a value is at `t` from 0 to 1. Exactly 0 and 1 at the ends; some curves overshoot between.
float Ease(Curve curve, float t);

}  // namespace tambrel
