#pragma once

#include <cstdint>
#include <vector>

#include "server/command_table.h"

namespace tambrel::server {

// The boards that rankings, recommendations and partners are read from, kept as the players' documents change. Only
// players that others may see stand on them. The server's own players stand on the season's board alone: their term
// scores follow the clock.
namespace Boards {
inline constexpr std::string_view kTerm = "term";        // The score of the term under way, until it ends.
inline constexpr std::string_view kSeason = "season";    // The season's best.
inline constexpr std::string_view kLevel = "level";      // Real players with a name, by level.
inline constexpr std::string_view kPartner = "partner";  // By the id of the player named as partner.
}  // namespace Boards

// Names the documents that the boards are kept from. Once, before the first command.
void WatchStandings(AccountStore& accounts);
// Brings the boards up to date with every account changed since the last time.
void KeepStandings(Call& call);

}  // namespace tambrel::server
