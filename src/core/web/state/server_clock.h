#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace tambrel {

// Server dates show the wall clock at UTC+9. Values beyond the calendar give its nearest end.
DateTime ServerDateTime(int64_t unixSeconds);
int DayOfMonth(DateTime date);

}  // namespace tambrel
