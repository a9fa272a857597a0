/*
 * Builds the client's record of one advertisement from the server's payload, passing the seconds
 * left through DeadlineIn.
 */
#include "web/state/advertisement_data.h"

#include "web/state/deadline.h"

namespace tambrel {

AdvertisementData::AdvertisementData(const P_AdvertisementData& payload)
    : id(payload.adId),
      adType(static_cast<eAdType>(payload.adType)),
      leftSec(DeadlineIn(payload.leftSec)),
      receive(payload.receive),
      reward(payload.reward) {}

}  // namespace tambrel
