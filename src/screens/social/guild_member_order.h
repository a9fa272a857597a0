#pragma once

#include <memory>
#include <vector>

#include "core/web/state/guild_member_data.h"

namespace tambrel {

using GuildMemberList = std::vector<std::shared_ptr<GuildMemberData>>;

// Largest value first; then the higher grade, then the greater user id as text.
void SortGuildMembers(GuildMemberList& members, GuildMemberData::SortingType type,
                      GuildMemberData::SortingTypeAccumulate mode);

// One more than the members of a greater value: 500, 300, 300, 100 rank 1, 2, 2, 4.
int GetCompetitionRank(const GuildMemberList& members, const GuildMemberData& member, GuildMemberData::SortingType type,
                       GuildMemberData::SortingTypeAccumulate mode);

// On a sorted list, the count of distinct values up to the index: 500, 500, 300 rank 1, 1, 2.
int GetDenseRank(const GuildMemberList& members, int index, GuildMemberData::SortingType type,
                 GuildMemberData::SortingTypeAccumulate mode);

}  // namespace tambrel
