#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// What the offers hand out, as box results ("2@C007*10=40#NEW"), each already in the player's collection.

// One opening of a shop box by its code.
std::vector<std::string> OpenOfferBox(Call& call, Purse& purse, std::string_view boxCode);
// One purchase of a select box: "CARD:C005*500,COSTUME:C005_C2^0.05", the cards for certain, the costume by its chance.
std::vector<std::string> OpenSelectBox(Call& call, Purse& purse, std::string_view reward);
// A costume for certain.
std::vector<std::string> GiveCostume(Call& call, Purse& purse, std::string_view costumeId);

}  // namespace tambrel::server
