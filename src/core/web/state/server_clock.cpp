/*
 * Turns Unix seconds into UTC+9 dates, clamping before the offset is added so that the sum cannot
 * overflow.
 */
#include "core/web/state/server_clock.h"

#include <algorithm>

namespace tambrel {
namespace {

using namespace std::chrono_literals;

constexpr auto kServerZone = 9h;
// The years 1 to 9999.
constexpr int64_t kFirstSecond = -62'135'596'800;
// A day short of the end of the year 9999, which leaves room for the nine hours.
constexpr int64_t kLastSecond = 253'402'214'399;

}  // namespace

DateTime ServerDateTime(int64_t unixSeconds) {
  return DateTime(std::chrono::seconds(std::clamp(unixSeconds, kFirstSecond, kLastSecond)) + kServerZone);
}

int DayOfMonth(DateTime date) {
  const std::chrono::year_month_day calendar(std::chrono::floor<std::chrono::days>(date));
  return static_cast<int>(static_cast<unsigned>(calendar.day()));
}

}  // namespace tambrel
