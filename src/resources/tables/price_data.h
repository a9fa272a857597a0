#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// What something costs and, for a product of the shop, what it gives.
struct PriceData {
  static PriceData Of(std::string_view type, int value);
  // "GOLD:500". A text without a colon is kept, with no type and the value 0.
  static PriceData FromText(std::string_view text);

  // The key under which the server listed the price.
  std::string id;
  // The price as text, which is sent back with a purchase.
  std::string priceData;
  std::string priceType;
  int priceValue = 0;
  bool isFree = false;
  bool isSoldOut = false;
  bool isPurchase = true;
  std::string product;
  // The product's label, such as a bonus mark.
  std::string text;
  bool isAd = false;
};

}  // namespace tambrel
