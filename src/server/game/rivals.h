#pragma once

#include "engine/base/random.h"
#include "records/social_payloads.h"
#include "server/command_table.h"

namespace tambrel::server {

// The computer players who share a league with this account in one term, by user id. They improve as the term's
// `progress` goes from 0 to 1. Their scores follow from the league's cut line.
TextMap<P_LeagueData> RivalsOf(Call& call, int termNumber, int league, double progress);
// As many as `count`, drawn from `seed` and named after `idPrefix`, so that another league of the same rivals keeps
// apart from the championship's.
// A term's score that rises in a few steps through the term, each player's at moments of its own: from `strength` 0,
// the weakest of a league whose least score is `cutLine`, to 1, the strongest.
int64_t DrawTermScore(int64_t cutLine, double strength, double progress, RandomSource& random);
TextMap<P_LeagueData> RivalsOf(Call& call, uint32_t seed, std::string_view idPrefix, size_t count, int league,
                               double progress);

}  // namespace tambrel::server
