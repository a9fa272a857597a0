/*
 * Turns seconds left into a deadline and back, in 64 bits so that the arithmetic cannot overflow
 * int.
 */
#include "core/web/state/deadline.h"

#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace tambrel {

int DeadlineIn(int64_t secondsLeft) { return Saturate(int64_t{Saturate(secondsLeft)} + ToInt(Time::RealNow())); }

int SecondsUntil(int deadline) { return Saturate(int64_t{deadline} - ToInt(Time::RealNow())); }

}  // namespace tambrel
