#pragma once

#include <cstdint>
#include <string_view>

#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// The tickets that the special modes cost, one a run. They are a currency of the purse; time gives one back every
// half hour while fewer than kRefillTo are held. Purchases and the day's advertisement may take the count past that.
class SpecialTickets {
 public:
  static constexpr int kRefillTo = 5;
  static constexpr int64_t kRefillSeconds = 30 * 60;

  // Pays into `purse` what time has restored since the last look.
  SpecialTickets(Call& call, Purse& purse);

  int Count() const;
  // Until the next ticket comes back; a whole period when none is on its way. At least 1.
  int SecondsToNext() const;
  // Refuses the command, with nothing spent, when no ticket is left.
  void SpendOne();

  // Sets the count and when the next one comes back, as a stored account would hold them.
  static void Put(Call& call, int count, int64_t secondsToNext);

  // When the half hour of the ticket on its way began; 0 while none is.
  struct Refill {
    static constexpr std::string_view kDocumentName = "ticketRefill";
    int64_t since = 0;
    JSON_FIELDS(since);
  };

 private:
  void CatchUp();

  Call& call;
  Purse& purse;
  Refill refill;
};

}  // namespace tambrel::server
