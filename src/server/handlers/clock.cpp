#include "server/game/calendar.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"
#include "web/records/run_records.h"
#include "web/records/shop_records.h"
#include "web/records/social_records.h"

namespace tambrel::server {
namespace {

ToC_REFRESH_TIME RefreshTime(Call& call, const ToS_REFRESH_TIME&) { return {.time = call.now}; }

// PENDING: missions
ToC_REFRESH_MISSION_DATA RefreshMissions(Call& call, const ToS_REFRESH_MISSION_DATA&) {
  return {.dailyLeftSec = SecondsLeftOfDay(call.now)};
}

// PENDING: special modes (nothing spends a ticket yet, so none is restored)
ToC_SPECIAL_TICK TickTickets(Call& call, const ToS_SPECIAL_TICK&) {
  return {.specialTicket = Purse(call).Balance("SPECIALTICKET"),
          .specialTicketLeftSec = static_cast<int>(SecondsLeftOfDay(call.now))};
}

ToC_SPECIAL_MODE_DATAS SpecialModes(Call& call, const ToS_SPECIAL_MODE_DATAS&) {
  return {.specialTicket = Purse(call).Balance("SPECIALTICKET")};
}

}  // namespace

void AddClockCommands(CommandTable& commands) {
  commands.Add(RefreshTime);
  commands.Add(RefreshMissions);
  commands.Add(TickTickets);
  commands.Add(SpecialModes);
}

}  // namespace tambrel::server
