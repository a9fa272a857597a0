#pragma once

#include <algorithm>
#include <string_view>

namespace tambrel {

// The boxes that the shop's pages, its offers and the local server name by code. Each has a row in the box table,
// which the content tests hold it to.
inline constexpr std::string_view kShopBoxCodes[] = {
    "CARDPACK",
    "RUBYBOX",
    "RUBYBOX3000",
    "EQUIPMENT5",
    "COSTUMEBOX",
    "SPECIALBOX",
    "SELECTBOX500",
    "SELECTBOX1000",
    "SELECTBOX1500",
    "SELECTBOX2000",
    // The challenge shop's.
    "CHALLENGEBOX100",
};

constexpr bool IsShopBoxCode(std::string_view code) {
  return std::ranges::find(kShopBoxCodes, code) != std::end(kShopBoxCodes);
}

// The kinds of the card odds table, in the order in which the odds lists take them.
inline constexpr std::string_view kCardKinds[] = {"CHARCARD", "RIDECARD", "PETCARD", "CAPSULECARD"};

}  // namespace tambrel
