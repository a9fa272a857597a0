#include "server/game/offer_draws.h"

#include <fmt/format.h>

#include <random>

#include "engine/base/strings.h"
#include "resources/tables/parsing.h"
#include "resources/tables/text_pairs.h"
#include "server/game/collection.h"

namespace tambrel::server {
namespace {

// The cards of one object, counted into the collection.
std::string AddCards(Call& call, const std::string& objectId, int count) {
  Collection collection = Collection::Of(call);
  Holding& holding = collection.holdings[objectId];
  holding.cards += count;
  call.account.Save(collection);
  return fmt::format("1@{}*{}={}", objectId, count, holding.cards);
}

bool Chance(double share) {
  static thread_local std::mt19937 random{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(random) < share;
}

}  // namespace

std::vector<std::string> OpenSelectBox(Call& call, Purse& purse, std::string_view reward) {
  std::vector<std::string> results;
  for (const auto& [type, value] : SplitPairs(reward, ',', ':')) {
    if (type == "CARD") {
      if (const auto cards = SplitPair(value, '*'))
        results.push_back(AddCards(call, cards->key, Util::ParseInt(cards->value)));
    } else if (const auto costume = SplitPair(value, '^'); costume && type == "COSTUME") {
      if (Chance(Util::ParseFloat(costume->value)))
        std::ranges::move(GiveCostume(call, purse, costume->key), std::back_inserter(results));
    }
  }
  return results;
}

std::vector<std::string> GiveCostume(Call& /*call*/, Purse& /*purse*/, std::string_view costumeId) {
  return {fmt::format("1@{}*1=1#NEW", costumeId)};
}

std::vector<std::string> OpenOfferBox(Call& call, Purse& /*purse*/, std::string_view /*boxCode*/) {
  return {AddCards(call, "C005", 10)};
}

}  // namespace tambrel::server
