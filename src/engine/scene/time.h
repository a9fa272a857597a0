#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

// The clocks. They move once a frame, by the step that the frame loop hands in, so a simulated run repeats exactly.
namespace tambrel::Time {

inline constexpr float kFixedStep = 0.02f;

// Scaled seconds since the start, and this frame's step. The step is kFixedStep inside FixedUpdate.
float Now();
float Delta();
// A running average of the step. Like the step, it is 0 while the scale is.
float SmoothDelta();

// Seconds since the start and this frame's step, whatever the scale.
float RealNow();
float RealDelta();

// A new scale takes effect with the next frame's step.
float Scale();
void SetScale(float scale);

int64_t FrameCount();

DateTime UtcNow();
DateTime LocalNow();
// Leaves the system's calendar: it is now the given moment, in UTC and locally, and moves on with real time.
void SimulateCalendar(DateTime now);

}  // namespace tambrel::Time
