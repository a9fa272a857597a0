#include "server/game/mission_events.h"

#include <algorithm>

namespace tambrel::server {
namespace {

// The client counts in 32 bits.
constexpr int64_t kLargestCount = 999'999'999;

}  // namespace

// PENDING: events
std::vector<MissionEventTerm> MissionEventsUnderWay(Call&) { return {}; }

void AddEventCoins(Call& call, std::string_view coin, int64_t amount) {
  EventCoins purse = call.account.Load<EventCoins>();
  int& count = purse.coins[std::string(coin)];
  count = static_cast<int>(std::clamp<int64_t>(count + std::max<int64_t>(amount, 0), 0, kLargestCount));
  call.account.Save(purse);
}

}  // namespace tambrel::server
