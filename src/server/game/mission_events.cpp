/*
 * Stands between the missions and the events: running showings are reduced to plain terms of type,
 * start and end, and coin payments are passed straight on.
 */
#include "server/game/mission_events.h"

#include "server/game/events.h"

namespace tambrel::server {

std::vector<MissionEventTerm> MissionEventsUnderWay(Call& call) {
  std::vector<MissionEventTerm> terms;
  for (const MissionEventShowing& showing : Events::Of(call).Running(call)) {
    terms.push_back({.missionType = showing.row->missionType, .startsAt = showing.startsAt, .endsAt = showing.endsAt});
  }
  return terms;
}

void AddEventCoins(Call& call, std::string_view coin, int64_t amount) { AddMissionEventCoins(call, coin, amount); }

}  // namespace tambrel::server
