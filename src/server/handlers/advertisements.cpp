/*
 * Pays the reward of an advertisement that the player has watched: the offers decide what its type
 * is worth, the purse takes it, and settling last puts the outcome into the answer.
 */
#include "records/shop_records.h"
#include "server/game/ad_offers.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_RECEIVE_ADVERTISEMENT_REWARD PayForAdvertisement(Call& call, const ToS_RECEIVE_ADVERTISEMENT_REWARD& request) {
  Purse purse(call);
  purse.AddReward(AdOffers::Of(call).Take(call, request.advertisementType));
  ToC_RECEIVE_ADVERTISEMENT_REWARD answer;
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddAdvertisementCommands(CommandTable& commands) { commands.Add(PayForAdvertisement); }

}  // namespace tambrel::server
