/*
 * Puts together the shop's price lists from fixed tables, the day's products and the player's
 * ticket balances. Sections builds them afresh on each call; AddPriceSections moves them into an
 * answer and CurrentPrice looks one up, so both follow the same rules. They read the purse as it
 * stands, so an answer's prices must be added after any spending that they should reflect.
 */
#include "server/game/shop_prices.h"

#include <fmt/format.h>

#include "records/tables/box_codes.h"
#include "server/game/box_draw.h"
#include "server/game/challenge_shop.h"
#include "server/game/guilds.h"
#include "server/game/today_products.h"

namespace tambrel::server {
namespace {

struct Product {
  std::string_view id;
  std::string_view price;
  // What the buyer gets, in the same CURRENCY:amount form that Purse::AddReward reads.
  std::string_view product;
  // Written by hand, not worked out: GOLD01 gives 100 gold a ruby, so 30 rubies would bring 3000,
  // and GOLD02's 3300 is the +10%. Change it along with the amounts.
  std::string_view text = {};
};

// Gold for rubies.
constexpr Product kGold[] = {
    {"GOLD01", "RUBY:10", "GOLD:1000"},           {"GOLD02", "RUBY:30", "GOLD:3300", "+10%"},
    {"GOLD03", "RUBY:50", "GOLD:6000", "+20%"},   {"GOLD04", "RUBY:100", "GOLD:13000", "+30%"},
    {"GOLD05", "RUBY:300", "GOLD:42000", "+40%"}, {"GOLD06", "RUBY:500", "GOLD:75000", "+50%"},
};

// Shown for what they are; nothing here is sold for money, so they carry no price.
constexpr Product kRuby[] = {
    {"RUBY01", "", "RUBY:60"},           {"RUBY02", "", "RUBY:330", "+10%"},  {"RUBY03", "", "RUBY:700", "+17%"},
    {"RUBY04", "", "RUBY:1450", "+21%"}, {"RUBY05", "", "RUBY:3000", "+25%"}, {"RUBY06", "", "RUBY:6500", "+35%"},
};

// The boxes of the card and equipment pages. One bought with a ticket is priced in it while one is held.
struct Box {
  std::string_view section;
  std::string_view id;
  std::string_view price;
  std::string_view ticket;
};
constexpr Box kBoxes[] = {
    {"SHOP_PRODUCT", "CARDPACK", "GOLD:2000", ""},
    {"SHOP_PRODUCT", "RUBYBOX", "RUBY:50", "BESTBOXTICKET"},
    {"SHOP_PRODUCT", "RUBYBOX3000", "RUBY:300", "HIGHESTBOXTICKET"},
    {"EQUIPMENT", "EQUIPMENT5", "RUBY:100", "EQUIPMENTTICKET"},
};

static_assert(std::ranges::all_of(kBoxes, [](const Box& box) { return IsShopBoxCode(box.id); }),
              "every box that the shop sells has a row in the box table");

TextMap<P_Price> Listed(std::span<const Product> products) {
  TextMap<P_Price> prices;
  for (const Product& product : products) {
    // Filled by position, so the order must stay price, product, text.
    prices.Add(std::string(product.id),
               {std::string(product.price), std::string(product.product), std::string(product.text)});
  }
  return prices;
}

// Holding a BESTBOXTICKET makes RUBYBOX cost BESTBOXTICKET:1; once the last is spent it costs
// RUBY:50 again.
P_Price BoxPrice(const Box& box, const Purse& purse) {
  const bool isTicket = !box.ticket.empty() && purse.Balance(box.ticket) > 0;
  return {.price = isTicket ? fmt::format("{}:1", box.ticket) : std::string(box.price)};
}

TextMap<TextMap<P_Price>> Sections(Call& call, const Purse& purse) {
  TextMap<TextMap<P_Price>> sections;
  sections.Add("GOLD", Listed(kGold));
  sections.Add("RUBY", Listed(kRuby));
  // Indexing makes a section on first use and finds it afterwards, so the three SHOP_PRODUCT boxes
  // share one.
  for (const Box& box : kBoxes) sections[std::string(box.section)].Add(std::string(box.id), BoxPrice(box, purse));

  const TodayProducts today = TodayProducts::Of(call);
  TextMap<P_Price>& cards = sections["TODAYCARD"];
  for (const TodayProduct& product : today.cards) cards.Add(product.id, product.Listed());
  // Indexed before the check, so that the section is there, though empty, when the day has no
  // equipment.
  TextMap<P_Price>& equipment = sections[std::string(TodayProducts::kEquipmentId)];
  if (today.equipment) equipment.Add(today.equipment->id, today.equipment->Listed());

  sections.Add("CARD", {{"PURCHASE", {.price = fmt::format("CRYSTAL:{}", kCardCrystals)}},
                        {"SALE", {.price = fmt::format("CRYSTAL:{}", kCrystalsPerSpareCard)}}});
  sections.Add("GUILD", {{"CREATE", {.price = std::string(kFoundingPrice)}}});
  return sections;
}

}  // namespace

void AddPriceSections(Call& call, const Purse& purse, ToC_PACKETBASE& answer) {
  // Sections that the answer already holds under other names are kept; those of the same name are
  // replaced.
  if (!answer.C_PriceDatas) answer.C_PriceDatas.emplace();
  for (auto& [name, section] : Sections(call, purse)) (*answer.C_PriceDatas)[name] = std::move(section);

  // The challenge shop.
  AddChallengeShopSection(call, answer);
}

std::optional<P_Price> CurrentPrice(Call& call, const Purse& purse, std::string_view section, std::string_view id) {
  const TextMap<TextMap<P_Price>> sections = Sections(call, purse);
  const TextMap<P_Price>* prices = sections.Find(section);
  const P_Price* price = prices ? prices->Find(id) : nullptr;
  // Copied out, because the pointer leads into the local map; an unknown section or id gives no
  // price.
  return price ? std::optional(*price) : std::nullopt;
}

}  // namespace tambrel::server
