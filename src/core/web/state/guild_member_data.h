#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/guild_payloads.h"
#include "records/social_payloads.h"

namespace tambrel {

// One member of a guild.
struct GuildMemberData {
  static constexpr int GUILD_GRADE_QUIT = -1;
  static constexpr int GUILD_GRADE_ASSOCIATE = 0;
  static constexpr int GUILD_GRADE_REGULAR = 1;
  static constexpr int GUILD_GRADE_SUBMASTER = 2;
  static constexpr int GUILD_GRADE_MASTER = 3;

  // The contribution by which member lists are sorted, and over which time.
  enum class SortingType { GXP, GuildGold, DonationCard };
  enum class SortingTypeAccumulate { WEEK, ALL };

  GuildMemberData(std::string id, const P_GuildMemberData& payload);

  // An unknown word is an associate; an unknown grade has no word.
  static int GetGradeByServerGrade(std::string_view text);
  static std::string GetServerGradeByGrade(int grade);

  // Takes the level and the grade.
  void RefreshGuildMemeberData(const P_LeagueData& record);

  bool HaveInviteAuthority() const { return grade >= GUILD_GRADE_REGULAR; }
  bool HaveBanAuthority() const { return grade >= GUILD_GRADE_SUBMASTER; }
  bool HaveGuildMissionPurchaseAuthority() const { return grade >= GUILD_GRADE_SUBMASTER; }
  bool HaveFairyLevelUpAuthority() const { return grade >= GUILD_GRADE_SUBMASTER; }

  int GetSortingValue(SortingType sortingType, SortingTypeAccumulate sortingMode) const;
  // Whole days; -1 when it is not known.
  int GetLastConnectAgoDay() const;

  std::string userID;
  std::string photoUrl;
  std::string userName;
  int level = 0;
  int grade = GUILD_GRADE_ASSOCIATE;
  bool isQuit = false;
  int64_t championshipScore = 0;
  // Contributed in all.
  int gxp = 0;
  int guildGold = 0;
  int donationCard = 0;
  // Contributed this season.
  int weeklyGcoin = 0;
  int weeklyGxp = 0;
  int weeklyGDonCard = 0;
  // To a guild mission.
  int contribution = 0;
  // Unix seconds.
  int64_t lastConnectSec = 0;
};

}  // namespace tambrel
