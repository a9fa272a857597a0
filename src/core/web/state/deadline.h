#pragma once

#include <cstdint>

namespace tambrel {

// The server sends the seconds that are left. Records keep the end instead, as a deadline in whole seconds of
// Time::RealNow, so that it stays true while they are held.
int DeadlineIn(int64_t secondsLeft);
// Negative once the deadline has passed.
int SecondsUntil(int deadline);

}  // namespace tambrel
