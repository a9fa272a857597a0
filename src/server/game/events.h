#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/packet.h"
#include "records/sign_in_records.h"
#include "records/tables/table_row.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// One mission event of the calendar. The rows of one kind take turns, each for its days, and start again after the
// last; the days count from the account's first day, so that every player meets the first of each kind first.
struct MissionEventRow {
  static MissionEventRow Read(TableRow& row);

  std::string id;           // "EVT_MISSIONREWARD_1", which names its tab.
  std::string missionType;  // "EM1": its missions are of the type "EVENT:EM1".
  bool isBought = false;    // Bought with coins or rubies, or else earned by every one of its missions.
  std::string box;          // A row of the shared box table.
  std::string coin;         // What a bought box costs, gathered in runs and paid by its missions.
  int price = 0;            // In coins.
  int rubyPrice = 0;        // 0: not for rubies.
  int purchases = 0;        // How many boxes each showing sells, or 1 to receive.
  int days = 0;
  int opensAfter = 0;    // Days from the start until the box may be taken.
  std::string dialogue;  // Played behind the curtain before its page; empty for none.
  std::string picture;   // Of the page's banner, from the server's pictures.
  int order = 0;
};

// One day of the attendance calendar: "GOLD:1000" or "RUBY:10,GOLD:500".
struct AttendanceDayRow {
  static AttendanceDayRow Read(TableRow& row);

  std::string reward;
};

// One showing of a mission event: a row of the calendar between two dates.
struct MissionEventShowing {
  const MissionEventRow* row = nullptr;
  int64_t startsAt = 0;
  int64_t opensAt = 0;
  int64_t endsAt = 0;
};

// What the player has done in one showing.
struct MissionEventProgress {
  std::string id;
  int64_t startsAt = 0;
  int coins = 0;
  int purchases = 0;  // Boxes bought, or 1 once the earned box is received.
  JSON_FIELDS(id, startsAt, coins, purchases);
};

// The account's attendance calendar and mission events. Each command's first look brings them up to date: the day's
// turn reaches the next day of the calendar, and an event that has ended gives its place to its successor.
struct Events {
  static constexpr std::string_view kDocumentName = "events";
  // The bonus of each day of a streak after the first, and the most that it pays.
  static constexpr int kStreakGold = 1000;
  static constexpr int kMostStreakGold = 5000;

  // Up to date, and saved when that changed anything.
  static Events Of(Call& call);

  // The mission events under way now, one of each kind.
  std::vector<MissionEventShowing> Running(Call& call) const;
  MissionEventProgress& ProgressOf(const MissionEventShowing& showing);
  int StreakGold() const;

  // The attendance and every mission event as they stand, and the streak and notices at sign-in.
  void Report(Call& call, ToC_PACKETBASE& answer);
  void ReportSignIn(Call& call, ToC_INIT& answer);
  // The same, only when something has changed since the last answer that carried them.
  void ReportChanges(Call& call, ToC_PACKETBASE& answer);

  int firstDay = 0;
  // Attendance: days of this calendar reached and received, the last game day seen, and the days in a row.
  int reachedDays = 0;
  int receivedDays = 0;
  int lastDay = 0;
  int streak = 0;
  std::vector<MissionEventProgress> progress;  // Of the showings under way.
  std::string told;                            // What the client was last sent, but for the clock.
  JSON_FIELDS(firstDay, reachedDays, receivedDays, lastDay, streak, progress, told);

 private:
  std::string State(Call& call) const;
};

// Adds the coins of a mission event under way that takes them; others are dropped.
void AddMissionEventCoins(Call& call, std::string_view coin, int64_t amount);

// The coins that a championship run reports among its counters, under the coin's code.
void AddRunEventCoins(Call& call, const TextMap<int64_t>& playData);

// Every answer carries the events again once they have changed.
void ReportEventChanges(Call& call, ToC_PACKETBASE& answer);

}  // namespace tambrel::server
