/*
 * Copies the announced battle's period from its payload, turning the seconds left in its state
 * into a deadline.
 */
#include "core/web/state/battle_info_data.h"

#include "core/web/state/deadline.h"

namespace tambrel {

BattleInfoData::BattleInfoData(const P_GuildBattleInfoData& payload)
    : id(payload.battleId),
      type(payload.battleType),
      state(payload.battleState),
      leftSec(DeadlineIn(payload.battleLeftSec)) {}

}  // namespace tambrel
