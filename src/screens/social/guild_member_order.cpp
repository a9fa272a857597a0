/*
 * Sorts guild members and ranks them by the value that GetSortingValue gives for a type and mode.
 * GetDenseRank needs a list sorted with the same type and mode, while GetCompetitionRank accepts
 * any order.
 */
#include "screens/social/guild_member_order.h"

#include <algorithm>
#include <tuple>

namespace tambrel {

void SortGuildMembers(GuildMemberList& members, GuildMemberData::SortingType type,
                      GuildMemberData::SortingTypeAccumulate mode) {
  const auto key = [type, mode](const std::shared_ptr<GuildMemberData>& member) {
    // Compared left to right, so grade and user id matter only on a tie. The id is viewed, not
    // copied, as the members outlive the comparison.
    return std::tuple(member->GetSortingValue(type, mode), member->grade, std::string_view(member->userID));
  };
  std::ranges::sort(members, [&key](const auto& a, const auto& b) { return key(a) > key(b); });
}

int GetCompetitionRank(const GuildMemberList& members, const GuildMemberData& member, GuildMemberData::SortingType type,
                       GuildMemberData::SortingTypeAccumulate mode) {
  const int value = member.GetSortingValue(type, mode);
  return 1 + static_cast<int>(std::ranges::count_if(
                 members, [&](const auto& other) { return other->GetSortingValue(type, mode) > value; }));
}

int GetDenseRank(const GuildMemberList& members, int index, GuildMemberData::SortingType type,
                 GuildMemberData::SortingTypeAccumulate mode) {
  int ranking = 0;
  int nowValue = 0;
  for (int i = 0; i <= index && i < std::ssize(members); ++i) {
    const int value = members[i]->GetSortingValue(type, mode);
    // The first member always opens rank 1; without that test a top value of 0 would not be below
    // the initial 0 and would rank 0. An empty list does return 0.
    if (i == 0 || value < nowValue) {
      ++ranking;
      nowValue = value;
    }
  }
  return ranking;
}

}  // namespace tambrel
