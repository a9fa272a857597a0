#pragma once

#include <cstdint>
#include <string>

#include "core/web/state/game_user_data.h"

namespace tambrel {

struct GuildMemberData;
struct ThemaRunLeagueUserData;

// One row of a ranking list: a player, or a divider between leagues.
struct ChampionshipRankingListData {
  enum class eMenuType { Championship, Thema, Guild };
  enum class eListType { Normal, NextRank, PromotionRank };

  ChampionshipRankingListData(int rank, const GameUserData& user);
  // A member of the player's own guild.
  ChampionshipRankingListData(int rank, const GuildMemberData& member);
  ChampionshipRankingListData(int rank, const ThemaRunLeagueUserData& user);
  ChampionshipRankingListData(eListType listType, int league) : league(league), listType(listType) {}

  std::string userID;
  std::string nickName;
  std::string photoUrl;
  int64_t score = 0;
  // From 0.
  int rank = 0;
  // Only a divider has one.
  int league = 0;
  std::string guildName;
  UserStatus status = UserStatus::LB;
  eMenuType menuType = eMenuType::Championship;
  eListType listType = eListType::Normal;
};

}  // namespace tambrel
