/*
 * Turns passing time into a progress number, eases it and hands the amount to the concrete tween's
 * Apply. Animate first uses up the delay, then moves, wraps or stops the progress. Field tweens go
 * on through Write, which finds their field by name.
 */
#include "engine/animation/tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/keys.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(Tween) { FIELDS(duration, delay, curve, repeat, realTime); }
DEFINE_COMPONENT(TweenPosition, "tweenPosition") { FIELDS(from, to); }
DEFINE_COMPONENT(TweenScale, "tweenScale") { FIELDS(from, to); }
DEFINE_COMPONENT(TweenRotation, "tweenRotation") { FIELDS(from, to); }
DEFINE_COMPONENT(FieldTween) {}
DEFINE_COMPONENT(TweenAlpha, "tweenAlpha") { FIELDS(from, to); }
DEFINE_COMPONENT(TweenColor, "tweenColor") { FIELDS(from, to); }
DEFINE_COMPONENT(TweenFill, "tweenFill") { FIELDS(from, to); }

void Tween::ResetToBeginning() {
  progress = 0;
  waited = 0;
  Show();
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tween::Animate() {
  float step = realTime ? Time::RealDelta() : Time::Delta();
  // The delay can end within a frame, and the rest of the step then plays: with 0.05 s left to
  // wait and a step of 0.1, 0.05 is played.
  const float wait = std::clamp(delay - waited, 0.0f, step);
  waited += wait;
  step -= wait;
  if (step <= 0) return;

  progress += (duration > 0 ? step / duration : 1) * (forward ? 1 : -1);
  if (repeat != TweenRepeat::Once) {
    // The floored modulo also serves backward play: -0.1 becomes 0.9 in a loop and 1.9 in a
    // ping-pong.
    progress = glm::mod(progress, repeat == TweenRepeat::PingPong ? 2.0f : 1.0f);
    return Show();
  }
  progress = Clamp01(progress);
  Show();
  // The exact comparison holds because the clamp yields exactly 0 or 1 at the ends.
  if (progress != (forward ? 1 : 0)) return;
  // Stopped first, so that the callback can play it again.
  waited = 0;
  SetEnabled(false);
  onFinished();
}

void Tween::Play(bool towardsEnd) {
  forward = towardsEnd;
  SetEnabled(true);
}

// A ping-pong at 1.25 is on its way back and shows 0.75.
void Tween::Show() { Apply(Ease(curve, progress > 1 ? 2 - progress : progress)); }

Ref<TweenScale> TweenScale::Begin(Node& node, float duration, Vec3 to) {
  // Read before a tween is added, since enabling one applies its own `from`.
  const Vec3 present = node.LocalScale();
  Ref<TweenScale> tween = node.GetComponent<TweenScale>();
  if (!tween) tween = node.AddComponent<TweenScale>();
  tween->from = present;
  tween->to = to;
  tween->duration = duration;
  tween->delay = 0;
  tween->curve = Curve::Smooth;
  tween->repeat = TweenRepeat::Once;
  tween->onFinished = nullptr;
  tween->Restart();
  return tween;
}

void FieldTween::CheckContent() {
  if (AnimatedField::Find(GetNode(), fieldName).IsNumeric()) return;
  throw std::invalid_argument(fmt::format("nothing on '{}' has a '{}' to tween", GetNode().Name(), fieldName));
}

void FieldTween::Write(Vec4 value) {
  if (!field.IsNumeric()) field = AnimatedField::Find(GetNode(), fieldName);
  field.Write(value);
}

void TweenColor::Apply(float amount) { Write(ColorToKey(Lerp(from, to, amount))); }

}  // namespace tambrel
