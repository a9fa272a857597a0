/*
 * Builds ranking rows of one common shape from three kinds of player: a championship user, a
 * member of the player's own guild, and a thema league user. The caller supplies the rank, and
 * menuType records which list the row belongs to. Only the championship row copies a status; the
 * others keep the default.
 */
#include "core/web/state/championship_ranking_list_data.h"

#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/thema_run_data.h"

namespace tambrel {

ChampionshipRankingListData::ChampionshipRankingListData(int rank, const GameUserData& user)
    : userID(user.userID),
      nickName(user.nickName),
      photoUrl(user.photoUrl),
      score(user.score),
      rank(rank),
      guildName(user.GetGuildName()),
      status(user.status) {}

ChampionshipRankingListData::ChampionshipRankingListData(int rank, const GuildMemberData& member)
    : userID(member.userID),
      nickName(member.userName),
      photoUrl(member.photoUrl),
      score(member.championshipScore),
      rank(rank),
      menuType(eMenuType::Guild) {
  // A member carries no guild name here, so the player's own guild supplies it; with no guild
  // loaded it stays empty.
  if (const auto& guild = GameData::Get().guildData) guildName = guild->guildName;
}

ChampionshipRankingListData::ChampionshipRankingListData(int rank, const ThemaRunLeagueUserData& user)
    : userID(user.userID),
      nickName(user.nickname),
      photoUrl(user.picture),
      score(user.trTermScore),
      rank(rank),
      guildName(user.guildName),
      menuType(eMenuType::Thema) {}

}  // namespace tambrel
