/*
 * Stores the ranking lists the server sends and serves them sorted for the screens and for the cut
 * lines of a run. Rankings are sorted when asked for, most of them on a copy, so the stored order
 * seldom matters; the guild member list is the exception and is sorted in place. Cut lines gather
 * the scores to beat from several sources and run from lowest to highest, the reverse of the
 * rankings.
 */
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/game_data/user_pools.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/thema_run_data.h"
#include "records/run_records.h"
#include "records/social_records.h"

namespace tambrel {
namespace {

// The list is taken by value, so callers can move theirs in. The stable sort leaves equal scores
// in the order they were added.
std::vector<GameCutLineData> LowestFirst(std::vector<GameCutLineData> lines) {
  std::ranges::stable_sort(lines, {}, &GameCutLineData::cutScore);
  return lines;
}

// A list that is not sent stays as it was.
void ReadTopPlayers(GameData& state, const auto& answer) {
  // A list that was sent but is empty still counts as sent and clears the stored one.
  if (answer.championWeek) {
    state.top100ChampionshipUserDatas = MakeRecords<GameUserData>(*answer.championWeek, FriendType::None);
  }
  if (answer.championSeason) {
    state.top100ChampionshipSeasonUserDatas = MakeRecords<GameUserData>(*answer.championSeason, FriendType::None);
  }
}

}  // namespace

std::shared_ptr<GameUserData> GameData::GetChampionshipUserData(std::string_view userId) const {
  return championshipUserDataDic.ValueOr(userId);
}

void GameData::RefreshChampionshipRankingList(const std::shared_ptr<GameUserData>& user) {
  // A null user, or one who is not in this pool, changes nothing.
  ReplaceUser(championshipUserDataDic, user);
}

SharedList<GameUserData> GameData::GetChampionshipRankingList() const { return RankingOf(championshipUserDataDic); }

SharedList<GameUserData> GameData::GetChampionshipLastLeagueRankingList() const {
  return RankingOf(championshipLastLeagueUserDataDic);
}

SharedList<GameUserData> GameData::GetChampionshipLastLeagueFriendRankingList() const {
  return RankingOf(championshipLastLeagueFriendDic);
}

int GameData::GetChampionshipLastLeagueFriendCount() const {
  return static_cast<int>(championshipLastLeagueFriendDic.size());
}

SharedList<GuildMemberData> GameData::GetChampionshipGuildMemberRankingList() {
  if (!guildData) return {};
  // Writes the sorted list back into the guild, which is why this method is not const; later
  // readers of guildMemberDatas see this order.
  guildData->guildMemberDatas = HighestFirst(guildData->guildMemberDatas, &GuildMemberData::championshipScore);
  return guildData->guildMemberDatas;
}

std::vector<GameCutLineData> GameData::GetChampionshipCutLineDataList() {
  std::vector<GameCutLineData> lines;
  for (const auto& user : GetChampionshipRankingList()) {
    // Players without a score would add a line that is passed at once, so they are left out, as
    // are guild members below.
    if (user->score > 0) lines.emplace_back(user->nickName, user->photoUrl, user->score);
  }
  for (const auto& member : GetChampionshipGuildMemberRankingList()) {
    if (member->championshipScore > 0)
      lines.emplace_back(member->userName, member->photoUrl, member->championshipScore);
  }
  const std::vector<int64_t>& leagueScores = Tables().GetChampionshipCutLineScores();
  for (int league = 0; league < std::ssize(leagueScores); ++league) {
    // Leagues up to the player's own are skipped, and so are scores of 1 or less. In league 2 with
    // scores 0, 100, 500, 2000 and 9000, leagues 3 and 4 add lines at 2000 and 9000.
    if (league > championshipLeague && leagueScores[league] > 1) lines.emplace_back(league, leagueScores[league]);
  }
  return LowestFirst(std::move(lines));
}

std::vector<GameCutLineData> GameData::GetThemarunCutLineDataList() const {
  std::vector<GameCutLineData> lines;
  for (const auto& user : themaRunLeagueUserDatas) lines.emplace_back(user->nickname, user->picture, user->trTermScore);
  return LowestFirst(std::move(lines));
}

void GameData::ParseTop100Datas(const ToC_TOP_RANKING& answer) {
  ReadTopPlayers(*this, answer);
  if (answer.guildList) top100GuildDatas = MakeRecords<GuildData>(*answer.guildList);
}

void GameData::ParseTop100Datas(const ToC_REFRESH_TERMRECORD& answer) { ReadTopPlayers(*this, answer); }

SharedList<GameUserData> GameData::GetTop100ChampionshipDatas() const {
  return HighestFirst(top100ChampionshipUserDatas, &GameUserData::score);
}

SharedList<GameUserData> GameData::GetTop100ChampionshipSeasonDatas(int season) const {
  // A player with no record for this season scores 0 and so sinks to the end, but stays in the
  // list.
  return HighestFirst(top100ChampionshipSeasonUserDatas,
                      [season](const auto& user) { return user->GetSeasonScore(season); });
}

SharedList<GuildData> GameData::GetTop100GuildDatas() const {
  // The pair compares levels first and gxp only between equal levels: level 5 with 10 gxp comes
  // before level 4 with 900.
  return HighestFirst(top100GuildDatas, [](const auto& guild) { return std::pair(guild->guildLevel, guild->gxp); });
}

bool GameData::IsTop100User(std::string_view userId) const {
  // Searches the stored lists directly, since membership does not depend on their order.
  return FindRecord(top100ChampionshipUserDatas, &GameUserData::userID, userId) ||
         FindRecord(top100ChampionshipSeasonUserDatas, &GameUserData::userID, userId);
}

}  // namespace tambrel
