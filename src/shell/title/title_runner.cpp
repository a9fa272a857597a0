/*
 * Moves a runner through its entrance and then keeps it swaying. Init stores the place and scale
 * that the node has at that moment and moves it away; RunProcess brings it back by a zoom or a
 * dash and ends in a loop without an end. Init must therefore come before Run, and only once, as a
 * second call would store the place out of sight.
 */
#include "shell/title/title_runner.h"

#include "core/app/math_datas.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

constexpr float kOutOfSightX = -35;
constexpr float kCloseUpY = -6.41f;
constexpr float kCloseUpScale = 3.26f;

}  // namespace

DEFINE_COMPONENT(TitleRunner) { FIELDS(introType, waiting, variationX, variationTime); }

void TitleRunner::Init() {
  charPos = GetNode().LocalPosition();
  charScale = GetNode().LocalScale().x;
  Place({kOutOfSightX, kCloseUpY, 0}, kCloseUpScale);
}

Task TitleRunner::RunProcess() {
  if (introType == IntroType::Zoom) {
    co_await ZoomIn();
  } else {
    co_await RunIn(-15, charPos.x, charPos.y, charScale);
  }
  co_await Sway();
}

Task TitleRunner::ZoomIn() {
  constexpr float kPauseSeconds = 0.15f, kSeconds = 0.95f;
  co_await RunIn(-25, -8.46f, kCloseUpY, kCloseUpScale);
  co_await Seconds(kPauseSeconds);
  // Read from the node instead of reusing RunIn's goal, because RunIn ends just short of it and
  // the zoom would start with a jump.
  const Vec3 from = GetNode().LocalPosition();
  for (const float start = Time::Now(); Time::Now() - start < kSeconds;) {
    const float rate = (Time::Now() - start) / kSeconds;
    // Place and scale change evenly together: with a charScale of 1, halfway through the scale is
    // 2.13.
    Place(from + (charPos - from) * rate, kCloseUpScale + (charScale - kCloseUpScale) * rate);
    co_await NextFrame();
  }
}

Task TitleRunner::RunIn(float fromX, float toX, float y, float scale) {
  constexpr float kSeconds = 0.63f;
  for (const float start = Time::Now(); Time::Now() - start < kSeconds;) {
    Place({MathDatas::easeIn(Time::Now() - start, fromX, toX - fromX, 1, kSeconds), y, 0}, scale);
    co_await NextFrame();
  }
}

Task TitleRunner::Sway() {
  constexpr float kPulsePace = 80, kPulse = 0.04f;
  const float startRunTime = Time::Now();
  while (true) {
    const float seconds = Time::Now() - startRunTime;
    // Both sines begin at 0, so the sway starts exactly at charPos and charScale and takes up what
    // the entrance's last frame left over.
    Place(charPos + Vec3(MathDatas::Sin(seconds * variationTime) * variationX, 0, 0),
          charScale + MathDatas::Sin(seconds * kPulsePace) * kPulse);
    co_await NextFrame();
  }
}

void TitleRunner::Place(Vec3 position, float scale) {
  GetNode().SetLocalPosition(position);
  GetNode().SetLocalScale(Vec3(scale));
}

}  // namespace tambrel
