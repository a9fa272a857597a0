/*
 * Turns the server's record of a guild member into typed fields and derives rank, sorting and
 * absence from them. One word table maps grades in both directions, and the authority checks in
 * the header compare the resulting numbers, so the numeric order of the grades matters. A later
 * league record can update level and grade in place.
 */
#include "core/web/state/guild_member_data.h"

#include <utility>

#include "core/web/state/game_data.h"
#include "core/web/state/server_clock.h"
#include "engine/base/math.h"

namespace tambrel {
namespace {

constexpr std::pair<int, std::string_view> kGradeWords[] = {
    {GuildMemberData::GUILD_GRADE_QUIT, "QUIT"},       {GuildMemberData::GUILD_GRADE_ASSOCIATE, "ASSOCIATE"},
    {GuildMemberData::GUILD_GRADE_REGULAR, "REGULAR"}, {GuildMemberData::GUILD_GRADE_SUBMASTER, "SUBMASTER"},
    {GuildMemberData::GUILD_GRADE_MASTER, "MASTER"},
};

}  // namespace

// Later fields read earlier ones: userName falls back to the userID already moved into place, and
// isQuit tests the finished grade, so the declaration order in the struct must hold. An empty
// grade means the member has quit, whereas GetGradeByServerGrade alone would make it an associate.
GuildMemberData::GuildMemberData(std::string id, const P_GuildMemberData& payload)
    : userID(std::move(id)),
      photoUrl(payload.picture),
      userName(payload.nickname.empty() ? userID : payload.nickname),
      level(Saturate(payload.rank)),
      grade(payload.grade.empty() ? GUILD_GRADE_QUIT : GetGradeByServerGrade(payload.grade)),
      isQuit(grade == GUILD_GRADE_QUIT),
      championshipScore(payload.termScore),
      gxp(Saturate(payload.gxp)),
      guildGold(Saturate(payload.gcoin)),
      donationCard(payload.totDonCard),
      weeklyGcoin(Saturate(payload.seasonGCoin)),
      weeklyGxp(Saturate(payload.seasonGxp)),
      weeklyGDonCard(payload.seasonDonCard),
      contribution(payload.contribution),
      lastConnectSec(payload.lastConnSec) {}

int GuildMemberData::GetGradeByServerGrade(std::string_view text) {
  for (const auto& [number, word] : kGradeWords) {
    if (word == text) return number;
  }
  return GUILD_GRADE_ASSOCIATE;
}

std::string GuildMemberData::GetServerGradeByGrade(int grade) {
  for (const auto& [number, word] : kGradeWords) {
    if (number == grade) return std::string(word);
  }
  return {};
}

void GuildMemberData::RefreshGuildMemeberData(const P_LeagueData& record) {
  level = Saturate(record.rank);
  // Without a GDGRADE entry the grade stays as it was.
  if (const std::string* word = OrEmpty(record.ext).Find("GDGRADE")) grade = GetGradeByServerGrade(*word);
}

int GuildMemberData::GetSortingValue(SortingType sortingType, SortingTypeAccumulate sortingMode) const {
  const bool isWeekly = sortingMode == SortingTypeAccumulate::WEEK;
  switch (sortingType) {
    case SortingType::GXP: return isWeekly ? weeklyGxp : gxp;
    case SortingType::GuildGold: return isWeekly ? weeklyGcoin : guildGold;
    case SortingType::DonationCard: return isWeekly ? weeklyGDonCard : donationCard;
  }
  return 0;
}

// The cast drops the unfinished day, so an absence of 47 hours gives 1 and one of 23 hours gives
// 0.
int GuildMemberData::GetLastConnectAgoDay() const {
  if (lastConnectSec < 1) return -1;
  const TimeSpan absence = GameData::Get().GetNowDateTime() - ServerDateTime(lastConnectSec);
  return Saturate(std::chrono::duration_cast<std::chrono::days>(absence).count());
}

}  // namespace tambrel
