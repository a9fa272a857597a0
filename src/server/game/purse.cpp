/*
 * Edits a player's balances in memory during one command and stores them together at the end. The
 * constructor loads the wallet, adding and spending change that copy and note the net change per
 * currency, and Settle saves and reports both. Each Purse has a copy of its own, so two alive at
 * once would overwrite each other when settled.
 */
#include "server/game/purse.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "records/tables/parsing.h"
#include "server/game/calendar.h"
#include "server/game/game_content.h"
#include "server/game/special_tickets.h"

namespace tambrel::server {
namespace {

// Settle reports exactly these and Deposit throws for any other name, so a new currency must be
// listed here before it can be paid.
constexpr std::string_view kCurrencies[] = {"EXP",           "GOLD",          "RUBY",
                                            "CRYSTAL",       "BESTBOXTICKET", "HIGHESTBOXTICKET",
                                            "SPECIALTICKET", "CHALLENGEKEY",  "EQUIPMENTTICKET"};

constexpr std::string_view kTicket = "SPECIALTICKET";

// The client counts in 32 bits.
constexpr int64_t kLargestBalance = 999'999'999;

}  // namespace

Purse::Purse(Call& call) : call(call), wallet(call.account.Load<Wallet>()) {
  if (wallet.goldDay == DayOf(call.now)) return;
  wallet.goldDay = DayOf(call.now);
  wallet.goldEarned = 0;
}

int Purse::Balance(std::string_view currency) const { return wallet.balances.ValueOr(currency); }

int Purse::Level() const {
  const AccountData* row = call.content.Shared().GetAccountDataByExp(Balance("EXP"));
  return row ? row->level : 1;
}

void Purse::Add(std::string_view currency, int64_t amount) {
  if (currency == kTicket) {
    const SpecialTickets upToDate(call, *this);
  }
  // Taken before the deposit, to see which levels new EXP reaches; other currencies leave the
  // level alone, so nothing more is paid.
  const int levelBefore = Level();
  changes[std::string(currency)] += Deposit(currency, amount);
  PayLevelsAbove(levelBefore);
}

void Purse::AddReward(std::string_view reward) {
  for (const auto& [currency, amount] : Util::StringToDictionary(reward)) Add(currency, Util::ParseLong(amount));
}

void Purse::AddRunGold(int64_t amount) {
  // With 99,500 earned today, a run of 800 finds room for 500; later runs that day are paid 0.
  const int64_t room = std::max(kDailyGoldLimit - wallet.goldEarned, 0);
  const int paid = static_cast<int>(std::clamp<int64_t>(amount, 0, room));
  wallet.goldEarned += paid;
  Add("GOLD", paid);
}

void Purse::Spend(std::string_view currency, int amount) {
  if (amount < 0 || amount > Balance(currency)) throw Refusal("TEXT_SERVER_CANNOT_AFFORD", Refusal::Then::Continue);
  wallet.balances[std::string(currency)] -= amount;
  changes[std::string(currency)] -= amount;
}

void Purse::Settle(ToC_PACKETBASE& answer) {
  // Must come before the save: it may add restored tickets to the wallet, and their refill time is
  // stored at once.
  const SpecialTickets upToDate(call, *this);
  call.account.Save(wallet);
  TextMap<std::string>& report = answer.C_PlayerDatas.emplace();
  for (const std::string_view currency : kCurrencies) {
    report[std::string(currency)] =
        fmt::format("{}:{},CHANGED:{}", currency, Balance(currency), changes.ValueOr(currency));
  }
  if (!hasLevelledUp) return;
  if (!answer.C_UpdateDataList) answer.C_UpdateDataList.emplace();
  answer.C_UpdateDataList->push_back(fmt::format("RANK;{}", Level()));
}

int Purse::Deposit(std::string_view currency, int64_t amount) {
  if (std::ranges::count(kCurrencies, currency) == 0)
    throw std::invalid_argument(fmt::format("{} is no currency", currency));
  int& balance = wallet.balances[std::string(currency)];
  // A negative amount adds nothing, and a gain past the cap is cut: 500 onto 999,999,900 adds 99.
  const int added = static_cast<int>(std::clamp<int64_t>(amount, 0, std::max<int64_t>(kLargestBalance - balance, 0)));
  balance += added;
  return added;
}

// These are not counted as changes: the rank-up popup shows them itself, and a run's result shows the run's own gold.
void Purse::PayLevelsAbove(int level) {
  // Going from level 3 to 5 pays rows 4 and 5. The deposits leave EXP alone, so Level() holds
  // still during the loop.
  for (int reached = level + 1; reached <= Level(); ++reached) {
    hasLevelledUp = true;
    if (const AccountData* row = call.content.Shared().GetAccountData(reached)) {
      Deposit("RUBY", row->ruby);
      Deposit("GOLD", row->gold);
    }
  }
}

}  // namespace tambrel::server
