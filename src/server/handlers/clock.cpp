#include "records/shop_records.h"
#include "records/social_records.h"
#include "server/game/calendar.h"
#include "server/game/missions.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_REFRESH_TIME RefreshTime(Call& call, const ToS_REFRESH_TIME&) { return {.time = call.now}; }

// Asked for at the day's turn: the new day's missions, and the time to the next.
ToC_REFRESH_MISSION_DATA RefreshMissions(Call& call, const ToS_REFRESH_MISSION_DATA&) {
  ToC_REFRESH_MISSION_DATA answer{.dailyLeftSec = SecondsLeftOfDay(call.now)};
  ReportMissions(call, answer);
  return answer;
}

}  // namespace

void AddClockCommands(CommandTable& commands) {
  commands.Add(RefreshTime);
  commands.Add(RefreshMissions);
}

}  // namespace tambrel::server
