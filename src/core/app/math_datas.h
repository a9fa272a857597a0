#pragma once

#include <cmath>
#include <cstdint>

// The game's own curves and approximations. The rules of a run are tuned to these exact results.
namespace tambrel::MathDatas {

inline constexpr float PI = 3.1415927f;

enum class EASING { NONE, IN, OUT, INOUT, INBACK, OUTBACK };

// The value `sec` seconds into a move of `moveValue` from `startValue` that lasts `totalSec`. An `easeValue` of 0 is
// linear and 1 quadratic. Only easeOut holds still past the end.
float easeIn(float sec, float startValue, float moveValue, float easeValue, float totalSec);
float easeOut(float sec, float startValue, float moveValue, float easeValue, float totalSec);
float easeInOut(float sec, float startValue, float moveValue, float easeValue, float totalSec);
float easeInBack(float sec, float startValue, float moveValue, float easeValue, float totalSec);
float easeOutBack(float sec, float startValue, float moveValue, float easeValue, float totalSec);
// One of the five by its kind; NONE is linear.
float Ease(EASING easing, float sec, float startValue, float moveValue, float easeValue, float totalSec);

// Of degrees, to four decimals.
float Sin(float angle);
float Cos(float angle);
// In radians, to within about 0.005.
float Atan2(float y, float x);
// Degrees, from -180 to just below 180.
float GetDeltaAngle(float baseAngle, float targetAngle);
float GetDeltaAngleAbs(float angle1, float angle2);

inline float Abs(float value) { return std::abs(value); }
float GetDistance(float x1, float y1, float x2, float y2);

// Adds a half and cuts towards zero, so -1.7 gives -1.
int RoundToInt(float value);
// These two send halves to the even neighbour.
int64_t RoundToLong(double data);
float GetRoundOneDeciamlPlace(float value);
// `t` is not clamped.
double LerpDouble(double a, double b, float t);

}  // namespace tambrel::MathDatas
