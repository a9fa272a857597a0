/*
 * Works out restored tickets only when somebody looks, from one stored start time. The constructor
 * and SpendOne call CatchUp, which pays the purse and stores a moved start at once; the tickets
 * themselves are stored only when the purse is settled.
 */
#include "server/game/special_tickets.h"

#include <algorithm>

namespace tambrel::server {
namespace {

constexpr std::string_view kTicket = "SPECIALTICKET";

}  // namespace

SpecialTickets::SpecialTickets(Call& call, Purse& purse)
    : call(call), purse(purse), refill(call.account.Load<Refill>()) {
  CatchUp();
}

int SpecialTickets::Count() const { return purse.Balance(kTicket); }

int SpecialTickets::SecondsToNext() const {
  if (refill.since == 0) return static_cast<int>(kRefillSeconds);
  return static_cast<int>(std::clamp<int64_t>(refill.since + kRefillSeconds - call.now, 1, kRefillSeconds));
}

void SpecialTickets::SpendOne() {
  if (Count() < 1) throw Refusal("TEXT_SERVER_NO_SPECIAL_TICKET", Refusal::Then::Continue);
  purse.Spend(kTicket, 1);
  // A drop from 5 to 4 starts the half hour here, at the moment of spending.
  CatchUp();
}

void SpecialTickets::Put(Call& call, int count, int64_t secondsToNext) {
  Purse::Wallet wallet = call.account.Load<Purse::Wallet>();
  wallet.balances[std::string(kTicket)] = std::max(count, 0);
  call.account.Save(wallet);
  const int64_t wait = std::clamp<int64_t>(secondsToNext, 1, kRefillSeconds);
  // The start is dated back: with 600 seconds left to wait, it lies 1200 seconds ago.
  call.account.Save(Refill{.since = count < kRefillTo ? call.now - (kRefillSeconds - wait) : 0});
}

void SpecialTickets::CatchUp() {
  const Refill before = refill;
  if (Count() >= kRefillTo) {
    refill.since = 0;
  } else if (refill.since == 0 || refill.since > call.now) {
    // The half hour starts when the count first drops, or again after the server's clock was set back.
    refill.since = call.now;
  } else {
    const int64_t periods = (call.now - refill.since) / kRefillSeconds;
    const int64_t restored = std::min<int64_t>(periods, kRefillTo - Count());
    purse.Restore(kTicket, restored);
    // Moves on by whole periods, not to the present, so a half hour partly run is not lost: 4000
    // seconds with 2 held restores 2 and leaves 400 towards the next.
    refill.since = Count() >= kRefillTo ? 0 : refill.since + periods * kRefillSeconds;
  }
  if (refill.since != before.since) call.account.Save(refill);
}

}  // namespace tambrel::server
