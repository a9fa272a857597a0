#pragma once

#include <string_view>
#include <vector>

#include "records/offer_payloads.h"
#include "server/command_table.h"

namespace tambrel::server {

// The rewards for watching an advertisement. Each kind pays once a day.
struct AdOffers {
  static constexpr std::string_view kDocumentName = "ads";

  // As they stand today.
  static AdOffers Of(Call& call);

  std::vector<P_AdvertisementData> Listed() const;
  // The inbox's letter that offers a video's reward: 1 while it is on offer today.
  int LettersListed() const;
  // Answers with the reward. Refuses the command when that kind is not on offer.
  std::string_view Take(Call& call, int adType);

  int day = 0;
  std::vector<int> takenTypes;
  JSON_FIELDS(day, takenTypes);
};

}  // namespace tambrel::server
