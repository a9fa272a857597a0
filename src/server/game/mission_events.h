#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"
#include "server/command_table.h"
#include "web/records/wire_types.h"

namespace tambrel::server {

// A mission event while it runs: its missions count from its start to its end.
struct MissionEventTerm {
  std::string missionType;  // The event's own id, which its missions name after "EVENT:".
  int64_t startsAt = 0;
  int64_t endsAt = 0;
};

// The mission events that the calendar runs now.
std::vector<MissionEventTerm> MissionEventsUnderWay(Call& call);

// The coins that mission events are won with, by their code ("EVTCOIN_1").
struct EventCoins {
  static constexpr std::string_view kDocumentName = "event_coins";
  TextMap<int> coins;
  JSON_FIELDS(coins);
};

// Saves.
void AddEventCoins(Call& call, std::string_view coin, int64_t amount);

}  // namespace tambrel::server
