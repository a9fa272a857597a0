#include "drive/account.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "drive/driver.h"
#include "engine/base/strings.h"
#include "resources/tables/text_pairs.h"
#include "server/game/ad_offers.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/purse.h"
#include "server/game/special_tickets.h"

namespace tambrel {
namespace {

using server::Call;
using Edit = std::function<void(Call&)>;

// The special-ticket advertisement's type.
constexpr int kTicketAdvertisement = 4;

int Number(std::string_view name, std::string_view value) {
  const std::optional<int> number = ParseNumber<int>(value);
  if (!number || *number < 0) throw StepFailure(fmt::format("{} takes a whole number of 0 or more", name));
  return *number;
}

Edit SetBalance(std::string currency, int amount) {
  return [currency, amount](Call& call) {
    server::Purse::Wallet wallet = call.account.Load<server::Purse::Wallet>();
    wallet.balances[currency] = amount;
    call.account.Save(wallet);
  };
}

Edit SetLevel(int level) {
  return [level](Call& call) {
    const AccountData* row = call.content.Shared().GetAccountData(level);
    if (!row) throw std::runtime_error(fmt::format("the account table has no level {}", level));
    SetBalance("EXP", row->minExp)(call);
  };
}

// Owned objects are at level 1 at least; locked ones hold nothing.
Edit SetOwned(std::vector<std::string> ids, bool isOwned) {
  return [ids, isOwned](Call& call) {
    server::Collection collection = server::Collection::Of(call);
    for (const std::string& id : ids) {
      const auto& objects = call.content.Own().objects;
      if (std::ranges::count(objects, id, &server::ObjectRow::id) == 0)
        throw std::runtime_error(fmt::format("there is no object {}", id));
      server::Holding& holding = collection.holdings[id];
      if (isOwned) {
        holding.level = std::max(holding.level, 1);
      } else {
        holding = {};
      }
    }
    call.account.Save(collection);
  };
}

Edit SetTicketAdvertisement(bool isOffered) {
  return [isOffered](Call& call) {
    server::AdOffers offers = server::AdOffers::Of(call);
    std::erase(offers.takenTypes, kTicketAdvertisement);
    if (!isOffered) offers.takenTypes.push_back(kTicketAdvertisement);
    call.account.Save(offers);
  };
}

struct Setting {
  std::string_view name;
  Edit (*make)(std::string_view name, std::string_view value);
};

constexpr Setting kSettings[] = {
    {"level", [](std::string_view n, std::string_view v) { return SetLevel(Number(n, v)); }},
    {"gold", [](std::string_view n, std::string_view v) { return SetBalance("GOLD", Number(n, v)); }},
    {"ruby", [](std::string_view n, std::string_view v) { return SetBalance("RUBY", Number(n, v)); }},
    {"crystal", [](std::string_view n, std::string_view v) { return SetBalance("CRYSTAL", Number(n, v)); }},
    {"keys", [](std::string_view n, std::string_view v) { return SetBalance("CHALLENGEKEY", Number(n, v)); }},
    {"own", [](std::string_view, std::string_view v) { return SetOwned(Split(v, ','), true); }},
    {"lock", [](std::string_view, std::string_view v) { return SetOwned(Split(v, ','), false); }},
    {"ad",
     [](std::string_view n, std::string_view v) {
       if (v != "yes" && v != "no") throw StepFailure(fmt::format("{} is yes or no", n));
       return SetTicketAdvertisement(v == "yes");
     }},
};

}  // namespace

void AccountPreset::Set(std::string_view setting) {
  const std::optional<TextPair> pair = SplitPair(setting, '=');
  if (!pair) throw StepFailure(fmt::format("{} is not NAME=VALUE", setting));
  const auto& [name, value] = *pair;
  if (name == "tickets") {
    tickets = Number(name, value);
  } else if (name == "refill") {
    refillSeconds = Number(name, value);
  } else {
    const auto known = std::ranges::find(kSettings, name, &Setting::name);
    if (known == std::end(kSettings)) throw StepFailure(fmt::format("the account has no setting {}", name));
    edits.push_back(known->make(name, value));
  }
}

void AccountPreset::WriteInto(Call& call) const {
  for (const Edit& edit : edits) edit(call);
  if (tickets || refillSeconds) {
    const int count = tickets.value_or(server::Purse(call).Balance("SPECIALTICKET"));
    server::SpecialTickets::Put(call, count, refillSeconds.value_or(server::SpecialTickets::kRefillSeconds));
  }
}

}  // namespace tambrel
