/*
 * Gives each account a character and a ride for the server day and replaces either on request. The
 * day's first call discards the stored document, draws both sides and saves them; later calls
 * return what was saved. Redraw raises a side's counter, draws that side again and saves.
 */
#include "server/game/today_specials.h"

#include "engine/base/random.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

constexpr char kKindOfSide[] = {'C', 'R'};
// The client shows the price from this count on.
constexpr int kFreeRedraws = 2;
constexpr int kLeastBonus = 3;
constexpr int kGreatestBonus = 7;

void Draw(Call& call, size_t side, P_TodaySpecial& special) {
  // Leaving out the current object makes a redraw give a different one. If nothing else is owned,
  // the list is empty and the old object stays.
  std::vector<std::string> choices = Collection::Of(call).Owned(kKindOfSide[side]);
  std::erase(choices, special.objId);

  special.refreshDate = DayOf(call.now);
  // The same account, day, side and count give the same draw, so Redraw must raise the count
  // first.
  RandomSource random(SeedOf(call.account.Id(), special.refreshDate, side, special.refreshCount));
  if (!choices.empty()) special.objId = PickOne(choices, random);
  special.bonusLevel = random.Range(kLeastBonus, kGreatestBonus + 1);
}

}  // namespace

TodaySpecials TodaySpecials::Of(Call& call) {
  TodaySpecials specials = call.account.Load<TodaySpecials>();
  if (specials.day == DayOf(call.now)) return specials;

  specials = {.day = DayOf(call.now)};
  for (size_t side = 0; side < std::size(kKindOfSide); ++side) Draw(call, side, specials.sides.emplace_back());
  call.account.Save(specials);
  return specials;
}

// Counts 0 and 1 are free; at 2 the redraw is charged.
bool TodaySpecials::IsRedrawFree(size_t side) const { return sides.at(side).refreshCount < kFreeRedraws; }

void TodaySpecials::Redraw(Call& call, size_t side) {
  ++sides.at(side).refreshCount;
  Draw(call, side, sides.at(side));
  call.account.Save(*this);
}

}  // namespace tambrel::server
