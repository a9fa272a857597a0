#pragma once

#include "records/tables/object_rows.h"
#include "records/tables/table_row.h"

namespace tambrel {

// One level of the player. It covers experience from minExp up to, not including, maxExp.
struct AccountData {
  static AccountData Read(TableRow& row);

  int level = 0;
  int minExp = 0;
  int maxExp = 0;
  float scoreBonus = 0;
  int ruby = 0;
  int gold = 0;
};

// One level of a guild.
struct GuildLevelData {
  static GuildLevelData Read(TableRow& row);

  int level = 0;
  int minGXP = 0;
  int maxGXP = 0;
  float scoreBonus = 0;
};

// One reward step of running partners.
struct PartnerRankData {
  static PartnerRankData Read(TableRow& row);

  int partnerRank = 0;
  int partnerRankValue = 0;
  int rubyBouns = 0;
};

// A fairy's level costs cards and a price, just as an object's does.
using GuildFairyLevelUpData = ObjectLevelUpData;

// A guild fairy's art and its two abilities.
struct GuildFairyAbilityData {
  static GuildFairyAbilityData Read(TableRow& row);

  std::string id;
  std::string resourceID;
  std::vector<AbilityData> abilityDatas;
};

// A friend played by the game, who joins once the condition is met.
struct DummyFriendData {
  static DummyFriendData Read(TableRow& row);

  std::string id;
  std::string npcID;
  std::string conditionId;
  std::string conditionValue;
  int rank = 0;
  int league = 0;
};

}  // namespace tambrel
