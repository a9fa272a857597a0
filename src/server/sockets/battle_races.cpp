/*
 * Keeps one race per player in a locked map; LastOf hands out a copy, so no caller holds on to an
 * entry that a later Start replaces.
 */
#include "server/sockets/battle_races.h"

#include <utility>

namespace tambrel::server {

void BattleRaces::Start(int64_t player, Race race) {
  const std::scoped_lock lock(guard);
  races[player] = std::move(race);
}

void BattleRaces::GiveUp(int64_t player, const std::string& room) {
  const std::scoped_lock lock(guard);
  const auto found = races.find(player);
  // A late word about an earlier room must not mark the newer race.
  if (found != races.end() && found->second.room == room) found->second.hasGivenUp = true;
}

std::optional<BattleRaces::Race> BattleRaces::LastOf(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = races.find(player);
  return found == races.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tambrel::server
