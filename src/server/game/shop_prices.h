#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/offer_payloads.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// What one card of an object costs in the card trade, in crystals.
inline constexpr int kCardCrystals = 5;

// The shop's price sections, each whole: GOLD, RUBY, SHOP_PRODUCT, EQUIPMENT, TODAYCARD, TODAYEQUIPMENT, CARD, GUILD
// and CHALLENGEKEY_PRODUCT. Every answer that may change one carries them all, along with the balances that they depend
// on.
void AddPriceSections(Call& call, const Purse& purse, ToC_PACKETBASE& answer);

// The price that the shop asks now for a product of one of those sections, "SOLD_OUT" for one sold today.
std::optional<P_Price> CurrentPrice(Call& call, const Purse& purse, std::string_view section, std::string_view id);

}  // namespace tambrel::server
