#include "server/game/offers.h"

#include "engine/base/log.h"
#include "records/shop_records.h"
#include "server/game/collection.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// The offers, prices and balances as they stand, into an answer.
void AddState(Call& call, Offers& offers, Purse& purse, ToC_EVENT& answer) {
  AddPriceSections(call, purse, answer);
  offers.Report(call, purse, answer);
  purse.Settle(answer);
}

// Every answer carries the offers as they stand afterwards, the one acted on among them. An offer turns a request
// down before it writes anything; the answer then pays nothing and brings the offers, prices and balances as they
// are, so that the page shows what is on sale now, with a popup that says why.
ToC_EVENT ActOnEvent(Call& call, const ToS_EVENT& request) {
  if (IsCalendarEvent(request.eventId)) return ActOnCalendarEvent(call, request);
  ToC_EVENT answer{.eventId = request.eventId, .eventVal = request.eventVal};
  try {
    Offers offers = Offers::Of(call);
    Purse purse(call);
    offers.Act(call, purse, request, answer.reward.emplace());
    if (!answer.reward->empty()) Collection::Of(call).Report(call, answer);
    AddState(call, offers, purse, answer);
    return answer;
  } catch (const Refusal& refusal) {
    Log::Info("server: an offer is refused: {}", refusal.what());
    ToC_EVENT refused{.eventId = request.eventId, .eventVal = request.eventVal};
    refused.C_PopupList = std::vector<P_Popup>{refusal.popup};
    Offers offers = Offers::Of(call);
    Purse purse(call);
    AddState(call, offers, purse, refused);
    return refused;
  }
}

}  // namespace

void AddOfferCommands(CommandTable& commands) { commands.Add(ActOnEvent); }

}  // namespace tambrel::server
