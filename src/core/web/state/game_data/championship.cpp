#include "core/resources/game_tables.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/game_data/user_pools.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/server_clock.h"
#include "core/web/state/thema_run_data.h"
#include "records/run_records.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

void ReadCurrentTerm(GameData& state, const ToC_REFRESH_TERMRECORD& answer) {
  state.championshipScore = answer.termScore;
  state.championshipLeague = static_cast<int>(answer.termGrade);
  state.championshipExpectedLeague = Tables().GetChampionshipLeague(answer.termScore);
  state.championshipID = answer.challengeLeagueNum;
  state.championshipResetLeftsec = DeadlineIn(answer.resetLeftsec);
  state.championshipBoxTime = ServerDateTime(answer.champBoxSec);
  state.ParseChampionshipUserDatas(answer.termLeagueDatas);
}

void ReadLastTerm(GameData& state, const ToC_REFRESH_TERMRECORD& answer) {
  // The server tells a term's result once, to whichever screen asked for the term record, and only the lobby shows it,
  // which then takes it out. An answer without one leaves a result that is still to be shown: replaced, it would be
  // lost, and the player would never learn of the term's end, the placement or the new league.
  if (answer.tierResult.empty() && !state.championshipLastLeagueType.empty()) return;
  state.championshipLastLeagueType = answer.tierResult;
  state.championshipLastLeagueScore = answer.lastTermScore;
  state.championshipLastLeague = static_cast<int>(answer.lastTermGrade);

  UserPool& league = state.championshipLastLeagueUserDataDic;
  league.clear();
  AddUsers(league, answer.lastTermLeagueDatas);
  state.myChampionshipLastLeagueRanking = OwnPlaceIn(league);

  UserPool& friends = state.championshipLastLeagueFriendDic;
  friends.clear();
  AddUsers(friends, answer.lastTermFriendDatas);
  AddUsers(friends, answer.lastTermIngameFriendDatas);
  AddNpcFriends(friends, state.npcFriendList);
  AddSelfFrom(friends, league);
  state.myChampionshipLastLeagueFriendRanking = OwnPlaceIn(friends);
}

void ReadGuild(GameData& state, const ToC_REFRESH_TERMRECORD& answer) {
  // Screens may still hold the record that is about to be replaced.
  if (state.guildData && answer.termGuildMemberDatas) {
    state.guildData->RefreshGuildMemberData(*answer.termGuildMemberDatas);
  }
  if (answer.guildInfo) {
    state.guildData = std::make_shared<GuildData>(*answer.guildInfo);
  } else {
    state.QuitGuild();
  }
  state.guildJoinTime = ServerDateTime(answer.guildJoinDate);
}

}  // namespace

void GameData::ParseChampionshipDatas(const ToC_REFRESH_TERMRECORD& answer) {
  ReadCurrentTerm(*this, answer);
  ReadLastTerm(*this, answer);
  ReadGuild(*this, answer);
  ParseThemaRunDatas(answer.themeRunInfo, answer.themeRunLeagueDatas);
  ParseTop100Datas(answer);
  ParseFriendData(answer);
  ParseAdData(answer);
}

void GameData::ParseChampionshipUserDatas(const WireMap<P_LeagueData>& users) {
  championshipUserDataDic.clear();
  AddUsers(championshipUserDataDic, users);
  myChampionshipLeagueRanking = OwnPlaceIn(championshipUserDataDic);
}

void GameData::ParseThemaRunDatas(const std::optional<P_ThemeRunInfoData>& info,
                                  const WireMap<P_TRLeagueData>& league) {
  if (info) themaRunInfoData = std::make_shared<ThemaRunInfoData>(*info);
  if (!league) return;

  SharedList<ThemaRunLeagueUserData>& users = themaRunLeagueUserDatas;
  users.clear();
  for (const auto& [id, user] : *league) {
    users.push_back(
        std::make_shared<ThemaRunLeagueUserData>(id, user.nickname, user.picture, user.trTermScore, user.ext));
  }
  users = HighestFirst(std::move(users), &ThemaRunLeagueUserData::trTermScore);

  const auto self = std::ranges::find(users, OwnUserId(), &ThemaRunLeagueUserData::userID);
  if (themaRunInfoData && self != users.end()) {
    themaRunInfoData->SetData(static_cast<int>(self - users.begin()) + 1, (*self)->trTermScore);
  }
}

void GameData::ParseGameResultDatas(const TextMap<std::string>& playResult) {
  if (const auto* score = playResult.Find("TBTERMSCORE")) myChampionshipBestScore = Util::ParseLong(*score);
  if (const auto* score = playResult.Find("TBSEASONTERMSCORE"))
    myChampionshipSeaseonBestScore = Util::ParseLong(*score);
}

int GameData::GetChampionshResetLeftMinute() const { return SecondsUntil(championshipResetLeftsec) / 60; }

}  // namespace tambrel
