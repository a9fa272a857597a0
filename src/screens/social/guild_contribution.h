#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tambrel {

struct GuildMemberData;
struct MissionData;

// One plus the number of members who gave strictly more, so that ties share a place: 40, 25, 25, 10 are 1, 2, 2, 4.
int GetContributionRank(const std::vector<std::shared_ptr<GuildMemberData>>& members, int contribution);

// A contribution as a share of the larger of the mission's progress and goal: 37 of 120 reads "30" and ".8%".
struct ContributionShare {
  int whole = 0;
  int tenth = 0;

  std::string WholeText() const;
  std::string TenthText() const;
};
ContributionShare GetContributionShare(int contribution, const MissionData& mission);

// The top three who gave anything are paid every reward twice.
bool IsPrimeRanking(int contribution, int ranking);
// "GOLD:500" becomes "GOLD:1000"; a text without a value is left out.
std::vector<std::string> GetDoubledRewards(const std::vector<std::string>& rewards);

}  // namespace tambrel
