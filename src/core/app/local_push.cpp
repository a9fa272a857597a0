/*
 * Plans the notifications that the device shows while the player is away. SetLocalPush clears the
 * old alarms and walks the ids; Schedule checks the server's flag for each, asks ReminderFor for a
 * delay and a message, and moves the delay out of the night before handing it to the device. An
 * empty reminder means that the id gets no alarm this time.
 */
#include "core/app/local_push.h"

#include <chrono>
#include <optional>
#include <string_view>

#include "core/app/game_options.h"
#include "core/app/platform/device_helper_bridge.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/time.h"

namespace tambrel::LocalPush {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

constexpr std::string_view kFirstAlarmKey = "ALARM_FIRST";
constexpr auto kFirstBoxTime = 2h;
constexpr auto kAllBoxesTime = 72h;

// One notification, before the night rule.
struct Reminder {
  seconds delay;
  std::string_view messageId;
};

// Once for each installation.
std::optional<Reminder> TakeFirstReminder() {
  if (KeyValueStore::GetInt(kFirstAlarmKey) != 0) return std::nullopt;
  // Marked as used when it is planned, not when it is shown, so it is not planned again even if
  // the player returns before the 15 minutes are over.
  KeyValueStore::SetInt(kFirstAlarmKey, ALARM_ID_FIRST);
  return Reminder{15min, "ALARM_FIRST_MESSAGE"};
}

std::optional<Reminder> BoxReminder() {
  const GameData& player = GameData::Get();
  // Without both a league and a score there is no box to announce.
  if (player.championshipLeague <= 0 || player.championshipScore <= 0) return std::nullopt;
  const auto elapsed = std::chrono::duration_cast<seconds>(player.GetNowDateTime() - player.championshipBoxTime);
  // Thirty minutes after the box time, the first message is 90 minutes away. Ten hours after it,
  // the second message is 62 hours away.
  if (elapsed < kFirstBoxTime) return Reminder{kFirstBoxTime - elapsed, "ALARM_OPENBOX_ENABLE_MESSAGE"};
  return Reminder{kAllBoxesTime - elapsed, "ALARM_OPENBOX_MAX_MESSAGE"};
}

Reminder AttendanceReminder() {
  const DateTime now = GameData::Get().GetNowDateTime();
  // Midnight today plus one day and 21 hours is tomorrow at 21:00: from 15:30 that is 29 and a
  // half hours.
  return {floor<seconds>(floor<days>(now) + days(1) + 21h - now), "ALARM_REMIND_ATTENDANCE"};
}

std::optional<Reminder> ReminderFor(int id) {
  switch (id) {
    case ALARM_ID_FIRST: return TakeFirstReminder();
    case ALARM_ID_REMIND_24: return Reminder{22h, "ALARM_REMIND_24_MESSAGE"};
    case ALARM_ID_REMIND_48: return Reminder{46h, "ALARM_REMIND_48_MESSAGE"};
    case ALARM_ID_REMIND_96: return Reminder{94h, "ALARM_REMIND_96_MESSAGE"};
    case ALARM_ID_OPENBOX: return BoxReminder();
    case ALARM_ID_REMIND_15_Days: return Reminder{days(15), "ALARM_REMIND_15_DAYS_MESSAGE"};
    default: return AttendanceReminder();
  }
}

void Schedule(int id) {
  const auto device = DeviceHelperBridge::Instance();
  // The server's flags stand in the order of the ids.
  if (!GameData::Get().GetLocalPushFlag(id - ALARM_ID_FIRST)) {
    device->CancelAlarm(id);
  } else if (const std::optional<Reminder> reminder = ReminderFor(id)) {
    // GetSafeTime counts in seconds and SetAlarm is given milliseconds, so 15 minutes goes in as
    // 900 and, by day, comes out as 900000.
    const std::chrono::milliseconds delay = seconds(GetSafeTime(reminder->delay.count()));
    device->SetAlarm(delay.count(), TextDataManager::GetText("ALARM_FIRST_TITLE"),
                     TextDataManager::GetText(reminder->messageId), id);
  }
}

bool IsPastTitle() {
  const std::string& scene = SceneManager::GetSceneName();
  return scene == SceneManager::LOBBY || scene == SceneManager::GAME_PLAY || scene == SceneManager::CLEAR;
}

}  // namespace

void SetLocalPush(bool isRegister) {
  // Returns before the clearing, so leaving from another scene keeps alarms that were already set.
  if (isRegister && !IsPastTitle()) return;
  // Clearing comes before the check of the player's choice, so refusing notifications also removes
  // those already planned.
  DeviceHelperBridge::Instance()->ClearAlarm();
  if (!isRegister || !GameOptions::IsAllowPush()) return;
  // The ids must stay consecutive: this loop steps through them, and Schedule turns them into flag
  // positions 0 to 6.
  for (int id = ALARM_ID_FIRST; id <= ALARM_ID_TOMORROW_21; ++id) Schedule(id);
}

bool IsNightTime(int64_t elapsedSec) {
  const DateTime then = Time::LocalNow() + seconds(elapsedSec);
  const auto hour = floor<std::chrono::hours>(then - floor<days>(then));
  // Whole hours are compared, so 20:59 is still day, 21:00 is night and 08:00 is day again.
  return hour < 8h || hour > 20h;
}

// The night lasts 11 hours, so a shift of 12 clears it from either end: 21:00 becomes 09:00 and
// 07:59 becomes 19:59.
int64_t GetSafeTime(int64_t elapsedSec) { return elapsedSec + (IsNightTime(elapsedSec) ? seconds(12h).count() : 0); }

}  // namespace tambrel::LocalPush
