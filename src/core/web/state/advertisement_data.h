#pragma once

#include <cstdint>
#include <string>

#include "records/offer_payloads.h"

namespace tambrel {

// One slot that pays a reward for watching an advertisement.
struct AdvertisementData {
  enum class eAdType { AD = 1, TODAY = 2, CHAMPIONSHIP = 3, SPECIAL = 4 };

  explicit AdvertisementData(const P_AdvertisementData& payload);

  int id = 0;
  eAdType adType{};
  // The deadline at which the slot becomes available.
  int64_t leftSec = 0;
  bool receive = false;
  std::string reward;
};

}  // namespace tambrel
