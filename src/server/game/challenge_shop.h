#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/offer_payloads.h"
#include "records/tables/table_row.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// A product of the challenge shop, bought with challenge keys. `product` is what the client shows, a kind and a
// count; `gives` what is paid: currencies ("SPECIALTICKET:5"), cards of objects or pieces ("C004*10,R004*10", a
// bundle), or a box by its row of the box table ("BOX:CHALLENGEBOX100").
struct ChallengeShopRow {
  static ChallengeShopRow Read(TableRow& row);
  // A price of challenge keys, and something to give. A product that is not is neither shown nor sold, and said so.
  bool IsSound() const;

  std::string id;
  std::string price;
  std::string product;
  std::string gives;
};

// The shop's section of its products.
inline constexpr std::string_view kChallengeShopSection = "CHALLENGEKEY_PRODUCT";

// Every product, whole, under kChallengeShopSection.
void AddChallengeShopSection(Call& call, ToC_PACKETBASE& answer);

// What a sale gives: the box results of a bundle or a box, none for currencies; or, with nothing written, the text of
// the popup that says why it was turned down.
struct ChallengeSale {
  std::vector<std::string> results;
  std::string_view refusal;
};

// Sells one product at the price that the player was shown, the keys checked and spent in the command's transaction.
ChallengeSale SellChallengeProduct(Call& call, Purse& purse, std::string_view id, std::string_view shown);

}  // namespace tambrel::server
