/*
 * Turns the text values of an event payload into day counters and a list of rewards for each day.
 * Both calendars cut their text at "&" into days and pass what follows "=" to AttendanceReward,
 * which cuts it into entries. A claim goes out through RequestWith, carrying the number of the day
 * after those received.
 */
#include "core/web/state/daily_reward_events.h"

#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// Adding in 64 bits keeps the largest int from overflowing.
std::string DayAfter(int day) { return std::to_string(int64_t{day} + 1); }

}  // namespace

AttendanceReward::AttendanceReward(std::string_view text) {
  for (const std::string& entry : Split(text, ',')) {
    const auto reward = SplitPair(entry, ':');
    // Skipping before the first push keeps the three lists equally long, so one index fits them
    // all.
    if (!reward) continue;
    rewardTypes.push_back(reward->key);
    rewardCounts.push_back(Util::ParseInt(reward->value));
    rewards.push_back(entry);
  }
}

AttendanceEventData::AttendanceEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId)),
      dayIndex(Util::ParseInt(event.ValueOr("DAYS"))),
      recieveIndex(Util::ParseInt(event.ValueOr("RCVD"))) {
  const std::string calendar = event.ValueOr("REWARDS");
  if (calendar.empty()) return;
  // A day is known by its place, so a malformed one stays, with no rewards.
  for (const std::string& day : Split(calendar, '&')) rewards.emplace_back(ValueAfter(day, '='));
}

// With 2 days received the request carries "3".
ToS_EVENT AttendanceEventData::CreateSendEventPacket() const { return RequestWith(DayAfter(recieveIndex)); }

WeeklyRewardEventData::WeeklyRewardEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true),
      currentDay(Util::ParseInt(event.ValueOr("DAYS"))),
      receiveDay(Util::ParseInt(event.ValueOr("RCVD"))),
      isFreeTrial(event.ValueOr("FREETRIAL") == "1") {
  for (const std::string& day : Split(event.ValueOr("REWARDS"), '&')) {
    const std::vector<std::string> parts = Split(day, '=');
    // Unlike in the attendance calendar, a day without exactly one "=" is dropped.
    if (parts.size() == 2) rewards.emplace_back(parts[1]);
  }
}

ToS_EVENT WeeklyRewardEventData::CreateSendEventPacket() const { return RequestWith(DayAfter(receiveDay)); }

ToS_EVENT WeeklyRewardEventData::CreateSendEventPacketForFreeTrial() const { return RequestWith("TRY_WEEKLYREWARD"); }

}  // namespace tambrel
