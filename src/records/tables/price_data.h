#pragma once

#include <string>
#include <string_view>

namespace tambrel {

struct P_Price;

// What something costs and, for a product of the shop, what it gives.
struct PriceData {
  static PriceData Of(std::string_view type, int value);
  // "GOLD:500". A text without a colon is kept, with no type and the value 0.
  static PriceData FromText(std::string_view text);
  // Only this form knows the prices "FREE" and "SOLD_OUT".
  static PriceData FromServer(std::string_view id, const P_Price& entry);
  // A reward paid for by watching an advertisement.
  static PriceData ForAd(std::string_view reward);

  // The key under which the server listed the price.
  std::string id;
  // The price as text, which is sent back with a purchase.
  std::string priceData;
  std::string priceType;
  int priceValue = 0;
  bool isFree = false;
  bool isSoldOut = false;
  // False for today's equipment when the player's piece can take no more cards.
  bool isPurchase = true;
  std::string product;
  // The product's label, such as a bonus mark.
  std::string text;
  bool isAd = false;
};

}  // namespace tambrel
