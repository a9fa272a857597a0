/*
 * Keeps a node on a circle round its parent's origin and lets a speech bubble pop in and out on
 * top of that. The place is worked out anew from the angle in LateUpdate, so code that changes the
 * angle needs no further call. The bubble's tween touches only the scale, so it can run while the
 * node circles.
 */
#include "screens/championship/ui_match_loading_satellite.h"

#include <cmath>

#include "core/app/math_datas.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(UIMatchLoadingSatellite) { FIELDS(orbitRadius, angle, localRotation, autoRotateByAngle); }

void UIMatchLoadingSatellite::LateUpdate() { Place(); }

void UIMatchLoadingSatellite::Place() {
  GetNode().SetLocalPosition(Vec3(orbitRadius * MathDatas::Cos(angle), orbitRadius * MathDatas::Sin(angle), 0));
  if (autoRotateByAngle) {
    // An angle of -30 wraps to 330 and gives 240; 450 gives 90 and so 0.
    float wrapped = angle;
    while (wrapped < 0) wrapped += 360;
    // Its bottom points at the middle: an angle of 90 stands upright.
    localRotation = std::fmod(wrapped, 360.0f) - 90;
  }
  GetNode().SetLocalAngle(localRotation);
}

DEFINE_COMPONENT(UIMatchLoadingSpeechBubble) {}

void UIMatchLoadingSpeechBubble::PlayTween(bool forward) {
  isForward = forward;
  startValue = forward ? 0.0f : 1.0f;
  endValue = forward ? 1.0f : 0.0f;
  SetActive(true);
  tween.Restart(TweenProcess());
}

void UIMatchLoadingSpeechBubble::Disable() {
  tween.Stop();
  SetActive(false);
}

Task UIMatchLoadingSpeechBubble::TweenProcess() {
  const auto ease = isForward ? MathDatas::easeOutBack : MathDatas::easeInBack;
  const float start = Time::Now();
  for (float passed = 0; passed < SCALE_SEC; passed = Time::Now() - start) {
    // The third argument is the change, not the end: shrinking starts at 1 and changes by -1.
    GetNode().SetLocalScale(Vec3(ease(passed, startValue, endValue - startValue, 1, SCALE_SEC)));
    co_await NextFrame();
  }
  // The loop ends without having drawn the end value, so it is set here.
  GetNode().SetLocalScale(Vec3(endValue));
}

}  // namespace tambrel
