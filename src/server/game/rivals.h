#pragma once

#include "server/command_table.h"
#include "web/records/social_payloads.h"

namespace tambrel::server {

// The computer players who share a league with this account in one term, by user id. They improve as the term's
// `progress` goes from 0 to 1. Their scores follow from the league's cut line.
TextMap<P_LeagueData> RivalsOf(Call& call, int termNumber, int league, double progress);

}  // namespace tambrel::server
