#include "server/game/offers.h"
#include "server/game/collection.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/handlers/handlers.h"
#include "web/records/shop_records.h"

namespace tambrel::server {
namespace {

// Every answer carries the offers as they stand afterwards, the one acted on among them.
ToC_EVENT ActOnEvent(Call& call, const ToS_EVENT& request) {
  Offers offers = Offers::Of(call);
  Purse purse(call);
  ToC_EVENT answer{.eventId = request.eventId, .eventVal = request.eventVal};
  offers.Act(call, purse, request, answer.reward.emplace());
  if (!answer.reward->empty()) Collection::Of(call).Report(call, answer);
  AddPriceSections(call, purse, answer);
  offers.Report(call, purse, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddOfferCommands(CommandTable& commands) { commands.Add(ActOnEvent); }

}  // namespace tambrel::server
