/*
 * Keeps scaled, real and fixed time, moved by the caller's step rather than by the system. Advance
 * runs once at the start of a frame, then TakeFixedStep is called until it returns false, and the
 * Time functions read the resulting Clock. Calendar time comes from the system, or from real time
 * added to a simulated start.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <ctime>

#include "engine/base/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// After a stall the game goes on from where it stood instead of leaping ahead.
constexpr float kLongestStep = 1.0f / 3.0f;
constexpr float kSmoothing = 0.2f;

Clock& TheClock() { return WorldState<Clock>(); }

TimeSpan SinceStart() { return std::chrono::round<TimeSpan>(std::chrono::duration<double>(TheClock().realNow)); }

}  // namespace

void Clock::Advance(float realSeconds) {
  const float limited = std::min(realSeconds, kLongestStep);
  // The first frame has no average to blend with. Later, an average of 0.02 and a step of 0.1 give
  // 0.036.
  smoothUnscaledStep = frame == 0 ? limited : Lerp(smoothUnscaledStep, limited, kSmoothing);
  ++frame;
  realStep = realSeconds;
  realNow += realSeconds;
  // Only game time is limited: a stall of 1 second at scale 1 moves `now` by a third of a second,
  // but realNow by the whole second.
  step = limited * scale;
  smoothStep = smoothUnscaledStep * scale;
  now += step;
}

bool Clock::TakeFixedStep() {
  // With fixedNow at 0 and `now` at 0.05, two steps are taken and 0.01 carries over. The refusal
  // also clears the flag, which turns Delta back to the frame's step.
  inFixedStep = fixedNow + Time::kFixedStep <= now;
  if (inFixedStep) fixedNow += Time::kFixedStep;
  return inFixedStep;
}

namespace Time {

float Now() { return static_cast<float>(TheClock().now); }
float Delta() { return TheClock().inFixedStep ? kFixedStep : TheClock().step; }
float SmoothDelta() { return TheClock().smoothStep; }
float RealNow() { return static_cast<float>(TheClock().realNow); }
float RealDelta() { return TheClock().realStep; }
float Scale() { return TheClock().scale; }
void SetScale(float scale) { TheClock().scale = std::max(0.0f, scale); }
int64_t FrameCount() { return TheClock().frame; }

DateTime UtcNow() {
  if (const auto& start = TheClock().simulatedStart) return *start + SinceStart();
  return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
  if (TheClock().simulatedStart) return UtcNow();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

// Stores the moment at which the clock would have started, so that adding SinceStart gives `now`
// back.
void SimulateCalendar(DateTime now) { TheClock().simulatedStart = now - SinceStart(); }

}  // namespace Time
}  // namespace tambrel
