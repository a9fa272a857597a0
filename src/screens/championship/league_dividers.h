#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/web/state/championship_ranking_list_data.h"

namespace tambrel {

// Draws two lines into a league's ranking: that of `expectedLeague`, which the player's score already reaches, if it is
// a promotion; and that of the league after it. `cutLines` holds each league's least score.
void InsertLeagueDividers(std::vector<ChampionshipRankingListData>& rows, int league, int expectedLeague,
                          std::span<const int64_t> cutLines);

}  // namespace tambrel
