#include "server/game/ad_offers.h"

#include <algorithm>

#include "server/game/calendar.h"
#include "server/refusal.h"

namespace tambrel::server {
namespace {

struct Offer {
  int adType;
  std::string_view reward;
  bool staysListed = false;  // Once taken, it is shown as sold out.
};

constexpr int kLetterType = 1;

constexpr Offer kOffers[] = {
    {kLetterType, "GOLD:500"},  // A letter in the inbox.
    {2, "RUBY:5", true},        // The shop's gift of the day.
    {4, "SPECIALTICKET:1"},     // A refill for the special modes.
};

}  // namespace

AdOffers AdOffers::Of(Call& call) {
  const AdOffers offers = call.account.Load<AdOffers>();
  return offers.day == DayOf(call.now) ? offers : AdOffers{.day = DayOf(call.now)};
}

std::vector<P_AdvertisementData> AdOffers::Listed() const {
  std::vector<P_AdvertisementData> listed;
  for (const Offer& offer : kOffers) {
    const bool isTaken = std::ranges::count(takenTypes, offer.adType) > 0;
    if (isTaken && !offer.staysListed) continue;
    // The inbox takes the id for a letter's, so it must be none of theirs.
    listed.push_back(
        {.adId = -offer.adType, .adType = offer.adType, .receive = isTaken, .reward = std::string(offer.reward)});
  }
  return listed;
}

int AdOffers::LettersListed() const { return std::ranges::count(takenTypes, kLetterType) > 0 ? 0 : 1; }

std::string_view AdOffers::Take(Call& call, int adType) {
  const auto offer = std::ranges::find(kOffers, adType, &Offer::adType);
  if (offer == std::end(kOffers) || std::ranges::count(takenTypes, adType) > 0) {
    throw Refusal("TEXT_SERVER_AD_TAKEN", Refusal::Then::Continue);
  }
  takenTypes.push_back(adType);
  call.account.Save(*this);
  return offer->reward;
}

}  // namespace tambrel::server
