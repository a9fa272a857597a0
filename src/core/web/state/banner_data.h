#pragma once

#include <string>

#include "records/offer_payloads.h"

namespace tambrel {

// One banner of the lobby.
struct BannerData {
  BannerData(std::string type, const P_BannerIcon& payload);

  bool IsAvailableBanner() const;

  // "right" or "left".
  std::string type;
  int order = 0;
  std::string text;
  std::string button;
  // The system action that a tap runs.
  std::string link;
  // The deadline, when the banner is time-limited.
  int leftSec = 0;
  std::string icon;
  bool isTimeLimited = false;
  // The id of an event without which the banner is not shown.
  std::string dependency;
  std::string imageURL;
};

}  // namespace tambrel
