#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"
#include "records/wire_types.h"
#include "server/command_table.h"

namespace tambrel::server {

// A mission event while it runs: its missions count from its start to its end.
struct MissionEventTerm {
  std::string missionType;  // The event's own id, which its missions name after "EVENT:".
  int64_t startsAt = 0;
  int64_t endsAt = 0;
};

// The mission events that the calendar runs now.
std::vector<MissionEventTerm> MissionEventsUnderWay(Call& call);

// The coins that a mission event is bought with ("EVTCOIN_1"), held by the event under way that takes them. Saves.
void AddEventCoins(Call& call, std::string_view coin, int64_t amount);

}  // namespace tambrel::server
