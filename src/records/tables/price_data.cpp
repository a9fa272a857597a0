/*
 * Builds a PriceData from a type and value, a text, a server entry or an advertisement's reward;
 * the server form starts from the text form and adds its own fields.
 */
#include "records/tables/price_data.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "records/offer_payloads.h"
#include "records/tables/parsing.h"

namespace tambrel {

PriceData PriceData::Of(std::string_view type, int value) {
  return {.priceData = fmt::format("{}:{}", type, value), .priceType = std::string(type), .priceValue = value};
}

PriceData PriceData::FromText(std::string_view text) {
  PriceData price{.priceData = std::string(text)};
  if (const std::vector<std::string> parts = Split(text, ':'); parts.size() >= 2) {
    price.priceType = parts[0];
    // An unreadable amount becomes 0 while the type is kept.
    price.priceValue = Util::ParseInt(parts[1]);
  }
  return price;
}

PriceData PriceData::FromServer(std::string_view id, const P_Price& entry) {
  PriceData price = FromText(entry.price);
  price.id = id;
  // Both special prices lack a colon, so FromText has left them without a type and with the value
  // 0; these flags set them apart.
  price.isFree = entry.price == "FREE";
  price.isSoldOut = entry.price == "SOLD_OUT";
  price.product = entry.product;
  price.text = entry.text;
  return price;
}

PriceData PriceData::ForAd(std::string_view reward) {
  // `isFree` stays false although the label says "FREE"; `isAd` marks this kind.
  return {.priceData = "AD", .product = std::string(reward), .text = "FREE", .isAd = true};
}

}  // namespace tambrel
