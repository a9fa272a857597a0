/*
 * Works out a guild member's place, percentage and doubled rewards for a contribution. The
 * functions keep no state and depend only on their arguments.
 */
#include "screens/social/guild_contribution.h"

#include <algorithm>
#include <cmath>

#include "core/web/state/guild_member_data.h"
#include "core/web/state/mission_data.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {

int GetContributionRank(const std::vector<std::shared_ptr<GuildMemberData>>& members, int contribution) {
  // Null entries are passed over. The comparison is strict, so a member's own entry in the list
  // does not push the place down.
  return 1 + static_cast<int>(std::ranges::count_if(
                 members, [&](const auto& member) { return member && member->contribution > contribution; }));
}

std::string ContributionShare::WholeText() const { return std::to_string(whole); }

std::string ContributionShare::TenthText() const { return Format(".{0}%", tenth); }

ContributionShare GetContributionShare(int contribution, const MissionData& mission) {
  // Progress can pass the goal. Dividing by the larger keeps shares within the whole: 75 of
  // progress 150 with goal 120 is 50%, not 62.5%.
  const int total = std::max(mission.progress, mission.goal);
  // A mission without a goal has no share to give.
  if (total <= 0) return {};
  const float percent = static_cast<float>(contribution) / static_cast<float>(total) * 100.0f;
  const float whole = std::floor(percent);
  // Both parts round down, so 99.96 shows as 99.9% and never as a full 100.
  return {.whole = ToInt(whole), .tenth = FloorToInt((percent - whole) * 10.0f)};
}

bool IsPrimeRanking(int contribution, int ranking) { return contribution >= 1 && ranking >= 1 && ranking <= 3; }

std::vector<std::string> GetDoubledRewards(const std::vector<std::string>& rewards) {
  std::vector<std::string> doubled;
  for (const std::string& reward : rewards) {
    const std::vector<std::string> parts = Split(reward, ':');
    if (parts.size() < 2) continue;
    // Widened before doubling, so 1500000000 becomes 3000000000 instead of overflowing an int.
    doubled.push_back(Format("{0}:{1}", parts[0], int64_t{Util::ParseInt(parts[1])} * 2));
  }
  return doubled;
}

}  // namespace tambrel
