#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/offer_payloads.h"
#include "server/command_table.h"

namespace tambrel::server {

// One of the day's products: cards of an object ("CHAR:C003*5"), a piece's card ("EQUIPMENT:C001_ACC2*1"), or a gift
// of a currency ("GOLD:1000").
struct TodayProduct {
  std::string id;
  std::string price;  // "GOLD:1500", or "FREE".
  std::string product;
  std::string text;  // The mark on its badge.
  bool isSold = false;
  JSON_FIELDS(id, price, product, text, isSold);

  // Bought ones stay, as sold out.
  P_Price Listed() const { return {isSold ? "SOLD_OUT" : price, product, text}; }
};

// The products of the server's day: up to seven cards and gifts, some free, and one card of a piece of equipment of an
// object that the player owns. Each day deals new ones.
struct TodayProducts {
  static constexpr std::string_view kDocumentName = "todayProducts";
  static constexpr std::string_view kEquipmentId = "TODAYEQUIPMENT";
  static constexpr size_t kMostCards = 7;

  // Dealt anew on each server day's first call.
  static TodayProducts Of(Call& call);

  TodayProduct* Find(std::string_view section, std::string_view id);

  int day = 0;
  std::vector<TodayProduct> cards;
  std::optional<TodayProduct> equipment;
  // Dealt by this call: the player has not been shown them yet.
  bool isDealtNow = false;
  JSON_FIELDS(day, cards, equipment);
};

}  // namespace tambrel::server
