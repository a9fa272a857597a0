/*
 * Copies an advertisement slot from its payload, turning the seconds left into a deadline and the
 * type number into eAdType.
 */
#include "core/web/state/advertisement_data.h"

#include "core/web/state/deadline.h"

namespace tambrel {

AdvertisementData::AdvertisementData(const P_AdvertisementData& payload)
    : id(payload.adId),
      adType(static_cast<eAdType>(payload.adType)),
      leftSec(DeadlineIn(payload.leftSec)),
      receive(payload.receive),
      reward(payload.reward) {}

}  // namespace tambrel
