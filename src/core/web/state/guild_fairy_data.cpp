/*
 * Builds a guild fairy from its server payload and answers questions about its growth from the
 * game tables. The fairy's index selects the ability row and its level selects the level-up row,
 * and a missing row yields an empty or zero result.
 */
#include "core/web/state/guild_fairy_data.h"

#include "core/resources/game_tables.h"

namespace tambrel {
namespace {

const GuildFairyAbilityData* RowOf(int fairyIndex) { return Tables().GetFairyAbilityData(std::to_string(fairyIndex)); }

}  // namespace

GuildFairyData::GuildFairyData(const P_GuildFairy& payload)
    : fairyIndex(payload.fairyId), level(payload.level), exp(payload.count), cardID(payload.cardId) {
  if (const GuildFairyAbilityData* row = RowOf(fairyIndex)) resourceID = row->resourceID;
}

int GuildFairyData::GetLevelUpRequireCardCount() const {
  const GuildFairyLevelUpData* row = Tables().GetGuildFairyLevelUpData(level);
  return row ? row->requireCardCount : 0;
}

// With 20 level-up rows, level 20 can still grow and level 21 is complete.
bool GuildFairyData::IsCompletedLevelUp() const { return level > Tables().GetFairyLevelUpDataCount(); }

std::span<const AbilityData> GuildFairyData::GetAbilityDatas() const {
  const GuildFairyAbilityData* row = RowOf(fairyIndex);
  if (!row) return {};
  return row->abilityDatas;
}

}  // namespace tambrel
