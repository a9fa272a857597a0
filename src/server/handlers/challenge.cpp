#include "server/game/purse.h"
#include "server/game/special_tickets.h"
#include "server/handlers/handlers.h"
#include "web/records/run_records.h"

namespace tambrel::server {
namespace {

ToC_SPECIAL_TICK TickTickets(Call& call, const ToS_SPECIAL_TICK&) {
  Purse purse(call);
  const SpecialTickets tickets(call, purse);
  ToC_SPECIAL_TICK answer{.specialTicket = tickets.Count(), .specialTicketLeftSec = tickets.SecondsToNext()};
  purse.Settle(answer);
  return answer;
}

ToC_SPECIAL_MODE_DATAS SpecialModes(Call& call, const ToS_SPECIAL_MODE_DATAS&) {
  Purse purse(call);
  const SpecialTickets tickets(call, purse);
  ToC_SPECIAL_MODE_DATAS answer{.specialTicket = tickets.Count()};
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddChallengeCommands(CommandTable& commands) {
  commands.Add(TickTickets);
  commands.Add(SpecialModes);
}

}  // namespace tambrel::server
