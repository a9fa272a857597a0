/*
 * Lists the products that challenge keys buy and carries out their sale. OnSale filters the table
 * by IsSound, and both the section shown to the client and the lookup of a sale go through it, so
 * a sale parses texts whose form has been checked. SellChallengeProduct turns a sale down before
 * it spends any keys, then pays by the form of `gives`: a box is opened, cards go into the
 * collection, currencies into the purse.
 */
#include "server/game/challenge_shop.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kKeys = "CHALLENGEKEY";
constexpr std::string_view kBoxKind = "BOX:";
// What the shop may pay besides cards and boxes.
constexpr std::string_view kCurrencies[] = {"SPECIALTICKET", "GOLD", "RUBY", "CRYSTAL"};

// Those that can be sold, in the table's order.
std::vector<const ChallengeShopRow*> OnSale(Call& call) {
  std::vector<const ChallengeShopRow*> rows;
  for (const ChallengeShopRow& row : call.content.Own().challengeShop) {
    if (row.IsSound()) {
      rows.push_back(&row);
    } else {
      Log::Error("server: the challenge shop's {} is left out: {} for {}", row.id, row.gives, row.price);
    }
  }
  return rows;
}

// Searches the sound rows alone, so an unsound product is as unknown to a buyer as a missing one:
// both give null.
const ChallengeShopRow* Find(Call& call, std::string_view id) {
  for (const ChallengeShopRow* row : OnSale(call)) {
    if (row->id == id) return row;
  }
  return nullptr;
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
    // The part from '@' on is kept and the number before it replaced. The count of results, not of
    // entries, gives the number, so an entry without a result leaves no gap.
    const std::string_view own = std::string_view(result).substr(result.find('@'));
    results.push_back(fmt::format("{}{}", results.size() + 1, own));
  }
  // The entries all went into the one copy loaded above, which is written back once, after the
  // last.
  call.account.Save(collection);
  return results;
}

}  // namespace

ChallengeShopRow ChallengeShopRow::Read(TableRow& row) {
  return {.id = row.Text("ID"), .price = row.Text("PRICE"), .product = row.Text("PRODUCT"), .gives = row.Text("GIVES")};
}

bool ChallengeShopRow::IsSound() const {
  const std::vector<std::string> price = Split(this->price, ':');
  // "CHALLENGEKEY:30" passes; another currency, a count of 0 or a third piece does not.
  if (price.size() != 2 || price[0] != kKeys || ParseNumber<int>(price[1]).value_or(0) < 1) return false;
  const std::vector<std::string> entries = Split(gives, ',');
  const auto isPair = [](const std::string& entry, char separator) {
    const std::vector<std::string> pieces = Split(entry, separator);
    return pieces.size() == 2 && !pieces[0].empty() && ParseNumber<int>(pieces[1]).value_or(0) > 0;
  };
  // Checks the form alone. Whether the box has a row is found out at the sale.
  const bool isBox = entries.size() == 1 && gives.starts_with(kBoxKind) && gives.size() > kBoxKind.size();
  const bool isCurrencies = std::ranges::all_of(entries, [&](const std::string& entry) {
    return isPair(entry, ':') && std::ranges::count(kCurrencies, Split(entry, ':')[0]) > 0;
  });
  const bool isCards = std::ranges::all_of(entries, [&](const std::string& entry) { return isPair(entry, '*'); });
  // A product is of one sort throughout: "GOLD:5,C004*10" fails both lists. Since all_of holds for
  // an empty list, an empty text is ruled out by itself.
  return !gives.empty() && (isBox || isCurrencies || isCards);
}

void AddChallengeShopSection(Call& call, ToC_PACKETBASE& answer) {
  TextMap<P_Price> section;
  for (const ChallengeShopRow* row : OnSale(call)) section.Add(row->id, {.price = row->price, .product = row->product});
  // Made only when absent, so that sections already in the answer stay.
  if (!answer.C_PriceDatas) answer.C_PriceDatas.emplace();
  (*answer.C_PriceDatas)[std::string(kChallengeShopSection)] = std::move(section);
}

ChallengeSale SellChallengeProduct(Call& call, Purse& purse, std::string_view id, std::string_view shown) {
  const ChallengeShopRow* row = Find(call, id);
  if (!row) return {.refusal = "TEXT_SERVER_SHOP_NO_PRODUCT"};
  // The whole text is compared, so a table changed since the player looked refuses the sale
  // instead of charging another price.
  if (row->price != shown) return {.refusal = "TEXT_SERVER_SHOP_PRICE_CHANGED"};
  const int price = ParseNumber<int>(ValueAfter(row->price, ':')).value_or(0);
  if (!purse.CanSpend(kKeys, price)) return {.refusal = "TEXT_SERVER_SHOP_CANNOT_AFFORD"};

  if (row->gives.starts_with(kBoxKind)) {
    const std::string code = row->gives.substr(kBoxKind.size());
    const BoxInfoData* box = call.content.Shared().GetBoxInfoData(code);
    // Looked up before the keys are spent, so a box without a row costs the player nothing.
    if (!box) {
      Log::Error("server: the box {} has no row", code);
      return {.refusal = "TEXT_SERVER_SHOP_NO_PRODUCT"};
    }
    purse.Spend(kKeys, price);
    return {.results = OpenBox(call, *box, purse)};
  }
  purse.Spend(kKeys, price);
  // One '*' anywhere decides, because IsSound lets no bundle mix cards with currencies.
  if (Contains(row->gives, "*")) return {.results = GiveCards(call, purse, row->gives)};
  purse.AddReward(row->gives);
  return {};
}

}  // namespace tambrel::server
