/*
 * Copies a battle's id and type and turns its start and end from Unix seconds into UTC+9 dates
 * once, when it is built.
 */
#pragma once

#include <string>

#include "core/web/state/server_clock.h"
#include "records/mode_payloads.h"

namespace tambrel {

// One of today's guild battles.
struct TodayBattleData {
  explicit TodayBattleData(const P_BattleInfo& battle)
      : id(battle.BattleId),
        type(battle.BattleType),
        startDateTime(ServerDateTime(battle.StartDate)),
        endDateTime(ServerDateTime(battle.EndDate)) {}

  std::string id;
  std::string type;
  DateTime startDateTime;
  DateTime endDateTime;
};

}  // namespace tambrel
