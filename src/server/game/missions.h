#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"
#include "records/wire_types.h"
#include "server/command_table.h"
#include "server/game/collection.h"
#include "server/game/mission_events.h"
#include "server/game/purse.h"

namespace tambrel {
class TableRow;
}

namespace tambrel::server {

// One mission of the table: what it counts, how far, and what it pays.
struct MissionRow {
  static MissionRow Read(TableRow& row);

  enum class Kind { Daily, Scroll, Special, Achievement, Event };

  std::string id;  // "DM_1", "M_3", "SM_1", "AM_5", "EM1_2"
  Kind kind = Kind::Daily;
  std::string eventType;  // Of an event mission: the event that it belongs to.
  // A key of the runs' counters, or "PLAY" for each run finished, or "LEAGUE" for the highest league reached.
  std::string counter;
  int64_t goal = 0;
  std::string reward;  // "GOLD:500,RUBY:10", "CARD:C002*3", "COSTUME:C002_C2", "EVTCOIN_1:20"
  std::string icon;
  std::string contents;  // "RIDE_R001": the object whose face stands for the icon.
  std::string action;
};

// A scroll found in a run: a mission to reach within a day.
struct ScrollMission {
  static constexpr int64_t kSeconds = 24 * 3600;
  // Once it has run out unreached, the list still shows it for as long again.
  static constexpr int64_t kShownAfterEnd = 24 * 3600;

  std::string key;  // The mission's id, ":" and the number of the scroll ("M_3:7").
  bool isGolden = false;
  int64_t endsAt = 0;
  int64_t progress = 0;
  JSON_FIELDS(key, isGolden, endsAt, progress);

  std::string MissionId() const { return key.substr(0, key.find(':')); }
};

// The player's missions: today's daily ones, the scrolls held, the achievements and the events' missions.
struct PlayerMissions {
  static constexpr std::string_view kDocumentName = "player_missions";
  // Scrolls are offered only to a player who holds fewer.
  static constexpr int kMostScrolls = 5;

  // Brought up to the clock: a new day's daily missions, no scroll long run out, no event that has ended. The caller
  // saves.
  static PlayerMissions Of(Call& call);

  int day = 0;
  TextMap<int64_t> daily;  // Today's progress, by mission id.
  std::vector<ScrollMission> scrolls;
  int scrollSerial = 0;
  int offeredPet = 0;  // The pet of the open run that brings a scroll; 0 for none.
  int offers = 0;
  TextMap<int64_t> achievements;
  TextMap<int64_t> events;        // By the mission's key, which holds its event's start.
  std::vector<std::string> done;  // The keys whose reward has been received.
  JSON_FIELDS(day, daily, scrolls, scrollSerial, offeredPet, offers, achievements, events, done);

  bool IsDone(std::string_view key) const;
  int ScrollsHeld(int64_t now) const;
};

// Every list, whole, into an answer: daily and scroll missions, achievements and event missions, as the clock has
// brought them. Saves.
void ReportMissions(Call& call, ToC_PACKETBASE& answer);

// The play options of a championship run: now and then "SCROLL", the number of the rescued pet that brings a scroll,
// while the player holds fewer than five and has finished the first lessons. Saves.
WireMap<std::string> OfferScroll(Call& call);

// A finished championship run's counters, added to the missions with the run itself, and the scroll that its offered
// pet brought, announced in the answer. Saves.
void CountChampionshipRun(Call& call, const TextMap<int64_t>& counters, ToC_PACKETBASE& answer);
// The counters of a finished run of any other mode, added to the missions. Such a run is no championship run played,
// and brings no scroll. Saves.
void CountRun(Call& call, const TextMap<int64_t>& counters);

// Pays a mission's reward once: a daily, scroll or event mission reached (a scroll before its end) and not yet
// received, or an achievement. Refuses the command otherwise. Answers the results of its cards and costumes; the
// caller reports the collection and settles the purse.
std::vector<std::string> ReceiveMission(Call& call, Collection& collection, Purse& purse, std::string_view key,
                                        bool isAchievement);

// The tabs of the mission popup, by number.
enum class MissionTab { Achievement = 1, Daily = 2, Scroll = 3 };
// Pays every mission of the tab that may be received, but those that give a costume. Refuses when there is none.
std::vector<std::string> ReceiveAllMissions(Call& call, Collection& collection, Purse& purse, MissionTab tab);

// Whether every mission of an event under way has had its reward received.
bool AreEventMissionsReceived(Call& call, const MissionEventTerm& term);

}  // namespace tambrel::server
