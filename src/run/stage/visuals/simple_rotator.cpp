/*
 * Turns its node a little each frame, from the time passed since the current swing began. OnEnable
 * puts the node at the start angle, and SetStart sets both the direction and the clock that Update
 * and SwingProgress read.
 */
#include "run/stage/visuals/simple_rotator.h"

#include <cmath>

#include "core/app/math_datas.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(SimpleRotator) {
  FIELDS(startAngle, endAngle, totalSec, isRoundTrip, isEaseIn, isEaseOut, easingValue);
}

void SimpleRotator::OnEnable() {
  GetNode().SetLocalAngle(startAngle);
  SetStart(true);
}

void SimpleRotator::SetStart(bool rightDir) {
  isRightDir = rightDir;
  startTime = Time::Now();
}

void SimpleRotator::Update() {
  if (totalSec <= 0) return;
  // The frame that begins the next swing leaves the node where the last one ended.
  if (Time::Now() > startTime + totalSec) {
    // One-way motion passes true each time and so replays forward; a round trip flips the
    // direction.
    SetStart(!isRoundTrip || !isRightDir);
    return;
  }

  // A whole turn needs its own branch: the remainder below would be 0 and the node would stand
  // still. With 2 seconds a turn, a frame of 0.5 adds 90.
  if (startAngle == 0 && std::abs(endAngle) == 360) {
    const float step = (isRightDir ? endAngle : -endAngle) * Time::Delta() / totalSec;
    GetNode().SetLocalAngle(std::fmod(GetNode().LocalEuler().z + step, 360.0f));
    return;
  }
  const float from = isRightDir ? startAngle : endAngle;
  const float to = isRightDir ? endAngle : startAngle;
  // The result lies within -180 and 180, so from 350 to 10 it moves +20, not -340.
  const float shorterWay = std::remainder(to - from, 360.0f);
  GetNode().SetLocalAngle(from + shorterWay * SwingProgress());
}

float SimpleRotator::SwingProgress() const {
  using enum MathDatas::EASING;
  const MathDatas::EASING easing = isEaseIn ? (isEaseOut ? INOUT : IN) : (isEaseOut ? OUT : NONE);
  return Clamp01(MathDatas::Ease(easing, Time::Now() - startTime, 0, 1, static_cast<float>(easingValue), totalSec));
}

}  // namespace tambrel
