#pragma once

#include <cstdint>
#include <string>

#include "records/mission_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// A member of a guild.
struct P_GuildMemberData {
  std::string nickname;
  std::string picture;
  int64_t rank = 0;   // Player level.
  std::string grade;  // Empty or "QUIT" once the member has left.
  int64_t gcoin = 0;
  int64_t gxp = 0;
  int64_t termScore = 0;
  int64_t lastConnSec = 0;
  int contribution = 0;
  int totDonCard = 0;
  int64_t seasonGxp = 0;
  int64_t seasonGCoin = 0;
  int seasonDonCard = 0;
  JSON_FIELDS(nickname, picture, rank, grade, gcoin, gxp, termScore, lastConnSec, contribution, totDonCard, seasonGxp,
              seasonGCoin, seasonDonCard);
};

// A guild's fairy and the cards it has been given.
struct P_GuildFairy {
  int fairyId = 0;
  int level = 0;
  int count = 0;
  std::string cardId;
  int64_t totDonCardCount = 0;
  int nowDonCardCount = 0;  // Donated towards the next level.
  JSON_FIELDS(fairyId, level, count, cardId, totDonCardCount, nowDonCardCount);
};

// How many cards of one kind were donated.
struct P_DonationCard {
  std::string cardId;
  int donCardCount = 0;
  JSON_FIELDS(cardId, donCardCount);
};

// A guild.
struct P_GuildInfoData {
  std::string guildId;
  std::string guildName;
  std::string guildDesc;
  std::string guildIcon;
  std::string guildType;
  int memberCount = 0;
  int64_t gcoin = 0;
  int64_t gxp = 0;
  int64_t weeklyGxp = 0;
  int weeklyRank = 0;
  int requireRank = 0;  // Player level needed to join.
  WireMap<P_GuildMemberData> guildMembers;
  WireMap<P_Mission> guildMissionDatas;
  WireList<P_GuildFairy> guildFairyData;
  JSON_FIELDS(guildId, guildName, guildDesc, guildIcon, guildType, memberCount, gcoin, gxp, weeklyGxp, weeklyRank,
              requireRank, guildMembers, guildMissionDatas, guildFairyData);
};

}  // namespace tambrel
