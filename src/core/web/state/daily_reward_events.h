#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/event_data.h"

namespace tambrel {

// The rewards of one day, as three parallel lists.
struct AttendanceReward {
  // "RUBY:10,GOLD:500". An entry without a count is left out.
  explicit AttendanceReward(std::string_view text);

  std::vector<std::string> rewardTypes;
  std::vector<int> rewardCounts;
  // The entries as written.
  std::vector<std::string> rewards;
};

using WeeklyRewardData = AttendanceReward;

// The calendar that pays for each day on which the player comes.
struct AttendanceEventData : EventData {
  AttendanceEventData(std::string eventId, const P_Event& event);

  // Claims the first day not yet received.
  ToS_EVENT CreateSendEventPacket() const override;

  // The day reached, from 1, and the number of days received.
  int dayIndex = 0;
  int recieveIndex = 0;
  std::vector<AttendanceReward> rewards;
};

// A season's calendar.
struct SeasonAttendanceEventData : AttendanceEventData {
  using AttendanceEventData::AttendanceEventData;
};

// The shop's package that pays once a day for a week.
struct WeeklyRewardEventData : EventData {
  WeeklyRewardEventData(std::string eventId, const P_Event& event);

  // Claims the first day not yet received.
  ToS_EVENT CreateSendEventPacket() const override;
  ToS_EVENT CreateSendEventPacketForFreeTrial() const;

  // The day reached; 0 while the package is not active.
  int currentDay = 0;
  int receiveDay = 0;
  std::vector<WeeklyRewardData> rewards;
  // The server offers a free trial, which it says with "FREETRIAL": "1".
  bool isFreeTrial = false;
};

}  // namespace tambrel
