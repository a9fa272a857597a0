#include "server/game/challenge_shop.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "resources/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kKeys = "CHALLENGEKEY";
constexpr std::string_view kBoxKind = "BOX";

const ChallengeShopRow* Find(Call& call, std::string_view id) {
  const std::vector<ChallengeShopRow>& rows = call.content.Own().challengeShop;
  const auto row = std::ranges::find(rows, id, &ChallengeShopRow::id);
  return row == rows.end() ? nullptr : &*row;
}

// Cards of each entry, "C004*10", as box results.
std::vector<std::string> GiveCards(Call& call, Purse& purse, std::string_view gives) {
  Collection collection = Collection::Of(call);
  std::vector<std::string> results;
  for (const std::string& entry : Split(gives, ',')) {
    const std::optional<TextPair> cards = SplitPair(entry, '*');
    // The numbering of the results runs over the whole bundle.
    std::string result = GiveOne(call, collection, purse, cards->key, ParseNumber<int>(cards->value).value_or(0));
    if (result.empty()) continue;
    const std::string_view own = std::string_view(result).substr(result.find('@'));
    results.push_back(fmt::format("{}{}", results.size() + 1, own));
  }
  call.account.Save(collection);
  return results;
}

}  // namespace

ChallengeShopRow ChallengeShopRow::Read(TableRow& row) {
  ChallengeShopRow product{
      .id = row.Text("ID"), .price = row.Text("PRICE"), .product = row.Text("PRODUCT"), .gives = row.Text("GIVES")};
  const std::optional<TextPair> price = SplitPair(product.price, ':');
  if (!price || price->key != kKeys || ParseNumber<int>(price->value).value_or(0) < 1) {
    throw TableError(fmt::format("{}: its price is not a number of challenge keys: {}", product.id, product.price));
  }
  const std::vector<std::string> entries = Split(product.gives, ',');
  const bool isBox = product.gives.starts_with(fmt::format("{}:", kBoxKind)) && entries.size() == 1;
  const bool isCurrency = std::ranges::all_of(entries, [](const std::string& entry) {
    const auto pair = SplitPair(entry, ':');
    return pair && ParseNumber<int>(pair->value).value_or(0) > 0;
  });
  const bool isBundle = std::ranges::all_of(entries, [](const std::string& entry) {
    const auto pair = SplitPair(entry, '*');
    return pair && !pair->key.empty() && ParseNumber<int>(pair->value).value_or(0) > 0;
  });
  if (product.gives.empty() || !(isBox || isCurrency || isBundle)) {
    throw TableError(fmt::format("{}: it gives nothing that can be paid: {}", product.id, product.gives));
  }
  return product;
}

void AddChallengeShopSection(Call& call, ToC_PACKETBASE& answer) {
  TextMap<P_Price> section;
  for (const ChallengeShopRow& row : call.content.Own().challengeShop) {
    section.Add(row.id, {.price = row.price, .product = row.product});
  }
  if (!answer.C_PriceDatas) answer.C_PriceDatas.emplace();
  (*answer.C_PriceDatas)[std::string(kChallengeShopSection)] = std::move(section);
}

ChallengeSale SellChallengeProduct(Call& call, Purse& purse, std::string_view id, std::string_view shown) {
  const ChallengeShopRow* row = Find(call, id);
  if (!row) return {.refusal = "TEXT_SERVER_SHOP_NO_PRODUCT"};
  if (row->price != shown) return {.refusal = "TEXT_SERVER_SHOP_PRICE_CHANGED"};
  const int price = ParseNumber<int>(ValueAfter(row->price, ':')).value_or(0);
  if (!purse.CanSpend(kKeys, price)) return {.refusal = "TEXT_SERVER_SHOP_CANNOT_AFFORD"};

  if (row->gives.starts_with(kBoxKind)) {
    const std::string code = ValueAfter(row->gives, ':');
    const BoxInfoData* box = call.content.Shared().GetBoxInfoData(code);
    if (!box) {
      Log::Error("server: the box {} has no row", code);
      return {.refusal = "TEXT_SERVER_SHOP_NO_PRODUCT"};
    }
    purse.Spend(kKeys, price);
    return {.results = OpenBox(call, *box, purse)};
  }
  purse.Spend(kKeys, price);
  if (Contains(row->gives, "*")) return {.results = GiveCards(call, purse, row->gives)};
  purse.AddReward(row->gives);
  return {};
}

}  // namespace tambrel::server
