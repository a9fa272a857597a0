#pragma once

#include <cstdint>

// The local notifications that call the player back.
namespace tambrel::LocalPush {

inline constexpr int ALARM_ID_FIRST = 1000;
inline constexpr int ALARM_ID_REMIND_24 = 1001;
inline constexpr int ALARM_ID_REMIND_48 = 1002;
inline constexpr int ALARM_ID_REMIND_96 = 1003;
inline constexpr int ALARM_ID_OPENBOX = 1004;
inline constexpr int ALARM_ID_REMIND_15_Days = 1005;
inline constexpr int ALARM_ID_TOMORROW_21 = 1006;

// Schedules them afresh as the player leaves, and clears them all when the player is back.
void SetLocalPush(bool isRegister);

// Whether the device's clock will then read from 21:00 to 07:59.
bool IsNightTime(int64_t elapsedSec);
// Puts a delay that would end at night off by half a day.
int64_t GetSafeTime(int64_t elapsedSec);

}  // namespace tambrel::LocalPush
