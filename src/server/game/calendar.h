#pragma once

#include <cstdint>

namespace tambrel::server {

inline constexpr int64_t kHour = int64_t{60} * 60;
inline constexpr int64_t kDay = 24 * kHour;

// The client shows the server's time nine hours ahead of UTC, so days turn at that clock's midnight.
inline constexpr int64_t kZoneOffset = 9 * kHour;

constexpr int DayOf(int64_t unixSeconds) { return static_cast<int>((unixSeconds + kZoneOffset) / kDay); }

// At least 1: a client that is given a deadline already reached asks again without end.
constexpr int64_t SecondsLeftOfDay(int64_t unixSeconds) { return kDay - (unixSeconds + kZoneOffset) % kDay; }

}  // namespace tambrel::server
