/*
 * Supplies the easing curves, table-based trigonometry, angle differences and rounding that motion
 * is computed with. The easing functions take elapsed time, start, distance to move, strength and
 * total time; Ease picks one by its enum value, and strength 0 makes each of them linear. Sin and
 * Cos take degrees and share one table, while Atan2 returns radians.
 */
#include "core/app/math_datas.h"

#include <array>
#include <utility>

#include "engine/base/math.h"

namespace tambrel::MathDatas {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kHalfPi = 1.5707964f;

// totalSec must not be 0, here and in the curves below, since each divides by it.
float Linear(float sec, float startValue, float moveValue, float totalSec) {
  return startValue + sec / totalSec * moveValue;
}

// Whole ease values make the power even. Taking the base's size keeps the others from giving NaN.
float Power(float base, float easeValue) { return std::pow(std::abs(base), 2.0f * easeValue); }

// Sines cut after the fourth decimal, with a few entries that motion was tuned against as they are.
std::array<float, 360> MakeSineTable() {
  std::array<float, 360> table;
  for (int degrees = 0; degrees < 360; ++degrees) {
    // The tiny factor lifts products that fall just short of a whole number: the sine of 30
    // degrees can come out as 4999.999999999999 and would be cut to 0.4999 instead of 0.5.
    table[degrees] =
        static_cast<float>(std::trunc(std::sin(degrees * std::numbers::pi / 180) * 1e4 * (1 + 1e-12)) / 1e4);
  }
  constexpr std::pair<int, float> kMirrored[] = {{65, 0.9062f}, {83, 0.9924f}, {85, 0.9960f}, {87, 0.9985f}};
  for (const auto& [degrees, sine] : kMirrored) {
    // One sine serves four angles: the entry for 65 also fills 115 and, negated, 245 and 295.
    table[degrees] = table[180 - degrees] = sine;
    table[180 + degrees] = table[360 - degrees] = -sine;
  }
  // Only 210 differs; its mirror at 330 keeps -0.5.
  table[210] = -0.4999f;
  return table;
}

}  // namespace

float easeIn(float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  if (easeValue == 0) return Linear(sec, startValue, moveValue, totalSec);
  // With strength 1 the power is a square, so a quarter of the move is done at half time.
  return startValue + moveValue * Power(sec / totalSec, easeValue);
}

float easeOut(float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  if (easeValue == 0) return Linear(sec, startValue, moveValue, totalSec);
  // The base runs from -1 to 0, and the minimum holds it at 0 once time runs out, so a late frame
  // gets the end value. At half time with strength 2 the power is 0.0625, so 0.9375 of the move is
  // done.
  return startValue - (Power(std::min(0.0f, sec / totalSec - 1), easeValue) - 1) * moveValue;
}

float easeInOut(float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  if (easeValue == 0) return Linear(sec, startValue, moveValue, totalSec);
  // Runs from 0 to 2 over the whole time, and the two branches meet at 1, where both give half the
  // move. Past 2 the curve turns back, so sec should not exceed totalSec.
  const float halves = sec / (totalSec * 0.5f);
  if (halves < 1) return startValue + 0.5f * moveValue * Power(halves, easeValue);
  return startValue - 0.5f * moveValue * (Power(halves - 2, easeValue) - 2);
}

float easeInBack(float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  if (easeValue == 0) return Linear(sec, startValue, moveValue, totalSec);
  const float s = kOvershoot * easeValue;
  const float t = sec / totalSec;
  // The cubic first dips behind the start: with strength 1, half time gives about -0.088 of the
  // move. At t = 1 the overshoot cancels and the move is complete.
  return startValue + moveValue * t * t * ((s + 1) * t - s);
}

float easeOutBack(float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  if (easeValue == 0) return Linear(sec, startValue, moveValue, totalSec);
  const float s = kOvershoot * easeValue;
  const float u = sec / totalSec - 1;
  // The mirror of easeInBack: it passes the target, reaching about 1.088 of the move at half time
  // with strength 1, and settles exactly on it at the end.
  return startValue + moveValue * (u * u * ((s + 1) * u + s) + 1);
}

float Ease(EASING easing, float sec, float startValue, float moveValue, float easeValue, float totalSec) {
  switch (easing) {
    case EASING::IN: return easeIn(sec, startValue, moveValue, easeValue, totalSec);
    case EASING::OUT: return easeOut(sec, startValue, moveValue, easeValue, totalSec);
    case EASING::INOUT: return easeInOut(sec, startValue, moveValue, easeValue, totalSec);
    case EASING::INBACK: return easeInBack(sec, startValue, moveValue, easeValue, totalSec);
    case EASING::OUTBACK: return easeOutBack(sec, startValue, moveValue, easeValue, totalSec);
    default: return Linear(sec, startValue, moveValue, totalSec);
  }
}

float Sin(float angle) {
  // Built on the first call and shared by later ones.
  static const std::array<float, 360> sinLookUpTable = MakeSineTable();
  // The factor is 1/360, so whole turns are dropped. The remainder keeps its sign, and the next
  // line brings negatives up: -90 becomes 270.
  float turned = angle - std::trunc(angle * 0.0027777778f) * 360;
  if (turned < 0) turned += 360;
  // An angle just below zero rounds up to 360 here; read as the last degree it would give the sine of -1 degree, so
  // it wraps to the first entry, 0, which it all but is.
  const int degree = std::clamp(ToInt(turned), 0, 360);
  const float from = sinLookUpTable[degree % 360];
  // Blends neighbouring entries: 30.5 degrees lies halfway between 0.5 and 0.515 and gives 0.5075.
  // The modulo lets degree 359 blend towards entry 0.
  return from + (turned - degree) * (sinLookUpTable[(degree + 1) % 360] - from);
}

float Cos(float angle) { return Sin(angle + 90); }

float Atan2(float y, float x) {
  // Handled apart because the ratio below would divide by 0; the origin itself gives 0.
  if (x == 0) return y > 0 ? 1.57f : y == 0 ? 0.0f : -kHalfPi;
  const float z = y / x;
  if (std::abs(z) < 1) {
    // An approximation for shallow slopes: y = 1, x = 2 gives 0.467, where the true angle is
    // 0.464. The ratio loses the sign of x, so points on the left are turned by half a circle.
    const float angle = z / (1 + 0.28f * z * z);
    return x < 0 ? angle + (y >= 0 ? PI : -PI) : angle;
  }
  // Steep slopes use the complementary form, which is right for y above 0; a negative y needs half
  // a turn taken off.
  const float angle = kHalfPi - z / (z * z + 0.28f);
  return y < 0 ? angle - PI : angle;
}

// Gives the shorter signed way round, from -180 up to but not including 180: from 10 to 350 the
// difference of 340 becomes -20. Exactly opposite angles give -180.
float GetDeltaAngle(float baseAngle, float targetAngle) {
  float delta = targetAngle - baseAngle;
  delta -= std::trunc(delta * 0.00277f) * 360;
  if (delta >= 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

float GetDeltaAngleAbs(float angle1, float angle2) { return std::abs(GetDeltaAngle(angle1, angle2)); }

float GetDistance(float x1, float y1, float x2, float y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// A positive half goes up, so 2.5 gives 3.
int RoundToInt(float value) { return ToInt(value + 0.5f); }

// In the default rounding mode halves go to the even neighbour, unlike RoundToInt: 2.5 gives 2 and
// 3.5 gives 4.
int64_t RoundToLong(double data) { return ToInt<int64_t>(std::nearbyint(data)); }

float GetRoundOneDeciamlPlace(float value) { return std::nearbyint(value * 10) * 0.1f; }

// t is not clamped, so values outside 0 to 1 run past a or b.
double LerpDouble(double a, double b, float t) { return a + t * (b - a); }

}  // namespace tambrel::MathDatas
