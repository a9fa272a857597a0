#include "server/game/today_products.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/random.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/seed.h"
#include "server/game/shop_prices.h"

namespace tambrel::server {
namespace {

// Names of the kinds of object in a product, by their ids' first letter.
std::string_view KindOf(const std::string& objectId) {
  switch (objectId.front()) {
    case 'C': return "CHAR";
    case 'R': return "RIDE";
    case 'P': return "PET";
    default: return "CAPSULE";
  }
}

// A price for so many cards: gold at its own rate, or crystals and rubies below the card trade's.
struct CardRate {
  std::string_view currency;
  int perCard;
  std::string_view mark;
};
constexpr CardRate kCardRates[] = {{"GOLD", 300, ""}, {"CRYSTAL", kCardCrystals - 1, "20%"}, {"RUBY", 2, ""}};
constexpr int kCardCounts[] = {3, 5, 8, 10};
constexpr std::string_view kGifts[] = {"GOLD:1000", "CRYSTAL:10"};
constexpr int kMostFreeCards = 3;
constexpr std::string_view kPiecePrice = "CRYSTAL:30";
// Free products lead: a gift and a few cards.
constexpr size_t kFreeCardProducts = 1;

int CountOf(const auto& list) { return static_cast<int>(std::size(list)); }

// Of the day too, so that a purchase confirmed before the day turned never takes the next day's product of that place.
std::string IdOf(int day, size_t index) { return fmt::format("TODAY{}_{}", day, index + 1); }

std::vector<TodayProduct> DealCards(Call& call, int day, const Collection& collection, RandomSource& random) {
  std::vector<std::string> objects;
  for (const ObjectRow& object : call.content.Own().objects) {
    if (collection.CardRoom(call, object.id) > 0) objects.push_back(object.id);
  }
  std::vector<TodayProduct> products{
      {.id = IdOf(day, 0), .price = "FREE", .product = std::string(kGifts[random.Range(0, CountOf(kGifts))])}};
  while (products.size() < TodayProducts::kMostCards && !objects.empty()) {
    const size_t picked = random.Range(0, static_cast<int>(objects.size()));
    const std::string object = objects[picked];
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(picked));

    const bool isFree = products.size() <= kFreeCardProducts;
    const int most = isFree ? kMostFreeCards : kCardCounts[random.Range(0, CountOf(kCardCounts))];
    const int cards = std::clamp(most, 1, collection.CardRoom(call, object));
    TodayProduct product{.id = IdOf(day, products.size()),
                         .product = fmt::format("{}:{}*{}", KindOf(object), object, cards)};
    if (isFree) {
      product.price = "FREE";
    } else {
      const CardRate& rate = kCardRates[random.Range(0, CountOf(kCardRates))];
      product.price = fmt::format("{}:{}", rate.currency, rate.perCard * cards);
      product.text = rate.mark;
    }
    products.push_back(std::move(product));
  }
  return products;
}

// A piece of an owned object that can still take a card, or else any of an owned object, which cannot be bought.
std::optional<TodayProduct> DealPiece(const Collection& collection, RandomSource& random) {
  std::vector<std::string> open;
  std::vector<std::string> full;
  for (const auto& [object, holding] : collection.holdings) {
    if (holding.level <= 0) continue;
    for (const std::string& piece : PiecesOf(object)) {
      (holding.equipment.ValueOr(piece) < kPieceCards ? open : full).push_back(piece);
    }
  }
  const std::vector<std::string>& choices = open.empty() ? full : open;
  if (choices.empty()) return std::nullopt;
  return TodayProduct{.id = std::string(TodayProducts::kEquipmentId),
                      .price = std::string(kPiecePrice),
                      .product = fmt::format("EQUIPMENT:{}*1", PickOne(choices, random))};
}

}  // namespace

TodayProducts TodayProducts::Of(Call& call) {
  TodayProducts products = call.account.Load<TodayProducts>();
  if (products.day == DayOf(call.now)) return products;

  products = {.day = DayOf(call.now)};
  const Collection collection = Collection::Of(call);
  RandomSource random(SeedOf(call.account.Id(), products.day, kMostCards));
  products.cards = DealCards(call, products.day, collection, random);
  products.isDealtNow = true;
  products.equipment = DealPiece(collection, random);
  call.account.Save(products);
  return products;
}

TodayProduct* TodayProducts::Find(std::string_view section, std::string_view id) {
  if (section == kEquipmentId) return equipment && equipment->id == id ? &*equipment : nullptr;
  if (section != "TODAYCARD") return nullptr;
  const auto product = std::ranges::find(cards, id, &TodayProduct::id);
  return product == cards.end() ? nullptr : &*product;
}

}  // namespace tambrel::server
