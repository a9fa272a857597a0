#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

// What the shop's product tiles share.
namespace tambrel {

class UIEffect;
struct PriceData;

namespace ShopProduct {

// The amount of a product written "KIND:amount"; 0 without a colon.
int AmountOf(std::string_view product);
// "x10,000"
std::string AmountText(int amount);
// The price's small currency icon and its value.
std::string PriceIcon(const PriceData& price);
std::string PriceText(const PriceData& price);
// Starts those that the template has.
void StartEffects(std::initializer_list<Ref<UIEffect>> effects);
// The lobby shows the new balances, and the shop its new prices.
void RefreshLobby();

}  // namespace ShopProduct
}  // namespace tambrel
