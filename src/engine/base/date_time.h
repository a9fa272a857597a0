#pragma once

#include <chrono>

namespace tambrel {

// A date and time of day as a wall clock shows them. Which zone that clock stands in is up to the holder.
using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

}  // namespace tambrel
