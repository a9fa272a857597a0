#pragma once

#include <memory>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"

namespace tambrel {

// The local player's record among the race's, or none outside a race.
inline std::shared_ptr<ChampionshipPartyPlayerData> OwnRaceRecord() {
  return GameData::Get().championshipPartyPlayerDatas.ValueOr(WebServer::Instance()->UserID());
}

}  // namespace tambrel
