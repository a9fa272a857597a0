#include "server/game/calendar.h"
#include "server/handlers/handlers.h"
#include "web/records/shop_records.h"
#include "web/records/social_records.h"

namespace tambrel::server {
namespace {

ToC_REFRESH_TIME RefreshTime(Call& call, const ToS_REFRESH_TIME&) { return {.time = call.now}; }

// PENDING: missions
ToC_REFRESH_MISSION_DATA RefreshMissions(Call& call, const ToS_REFRESH_MISSION_DATA&) {
  return {.dailyLeftSec = SecondsLeftOfDay(call.now)};
}

}  // namespace

void AddClockCommands(CommandTable& commands) {
  commands.Add(RefreshTime);
  commands.Add(RefreshMissions);
}

}  // namespace tambrel::server
