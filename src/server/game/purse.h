#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/packet.h"
#include "server/command_table.h"

namespace tambrel::server {

// The player's currencies and experience, for the length of one command. Nothing is kept until `Settle`.
class Purse {
 public:
  // The most gold that runs pay in a day.
  static constexpr int kDailyGoldLimit = 100'000;

  explicit Purse(Call& call);

  int Balance(std::string_view currency) const;
  int Level() const;
  int GoldEarnedToday() const { return wallet.goldEarned; }

  // Experience also pays the rewards of the levels that it reaches. Special tickets first take back what time has
  // restored, so that a purchase does not swallow a refill that was due.
  void Add(std::string_view currency, int64_t amount);
  // What time gives back: the answer shows the new balance, but not as a gain.
  void Restore(std::string_view currency, int64_t amount) { Deposit(currency, amount); }
  // "GOLD:500,RUBY:10"
  void AddReward(std::string_view reward);
  // As much of it as the daily limit still allows.
  void AddRunGold(int64_t amount);
  // Refuses the command when there is not enough.
  void Spend(std::string_view currency, int amount);
  bool CanSpend(std::string_view currency, int amount) const { return amount >= 0 && amount <= Balance(currency); }

  // Saves, and tells the client every balance, so that it also catches up with an answer that it lost. The special
  // tickets are brought up to date first: every answer tells the count that the client would see on a look.
  void Settle(ToC_PACKETBASE& answer);

  // What is stored. A new account holds a few crystals and one ticket of each box.
  struct Wallet {
    static constexpr std::string_view kDocumentName = "wallet";
    TextMap<int> balances{{"GOLD", 1000},        {"RUBY", 30},         {"SPECIALTICKET", 5},
                          {"CRYSTAL", 100},      {"BESTBOXTICKET", 1}, {"HIGHESTBOXTICKET", 1},
                          {"EQUIPMENTTICKET", 1}};
    int goldDay = 0;
    int goldEarned = 0;
    JSON_FIELDS(balances, goldDay, goldEarned);
  };

 private:
  // Answers by how much the balance really rose.
  int Deposit(std::string_view currency, int64_t amount);
  void PayLevelsAbove(int level);

  Call& call;
  Wallet wallet;
  TextMap<int> changes;
  bool hasLevelledUp = false;
};

}  // namespace tambrel::server
