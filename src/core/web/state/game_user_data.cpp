/*
 * Builds player records from league payloads, plain profile data or NPC values, and unpacks the
 * season history hidden in the extension keys. RefreshData overwrites the ranking fields and then
 * has ReadSeasons rebuild the season maps, so those always match the extension last received. The
 * getters compose the same keys from a season number to look the values up.
 */
#include "core/web/state/game_user_data.h"

#include <algorithm>

#include "core/resources/game_tables.h"
#include "core/web/state/server_clock.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// An extension key about one season ends with this and the season's number.
constexpr char kSeasonMark[] = "_S";
// For season 12 the key is "BSTSCR_S12". It contains the season mark too, so it also counts
// towards maximumSeason.
constexpr char kBestScoreKey[] = "BSTSCR_S";

}  // namespace

GameUserData::GameUserData(std::string userID, std::string nickName, std::string photoUrl)
    : userID(std::move(userID)), nickName(std::move(nickName)), photoUrl(std::move(photoUrl)) {}

GameUserData::GameUserData(std::string userID, const P_LeagueData& record, FriendType relation)
    : userID(std::move(userID)) {
  RefreshData(record);
  // Must follow RefreshData, which resets friendType to None.
  friendType = relation;
}

GameUserData::GameUserData(std::string userID, const P_LeagueData& record,
                           const std::vector<P_BeforeSeasnoData>& pastSeasons)
    : GameUserData(std::move(userID), record, FriendType::None) {
  // These options are kept under the season text as sent, and GetSeasonTermOption looks for "S12"
  // for season 12. RefreshData leaves them alone.
  for (const P_BeforeSeasnoData& past : pastSeasons) seasonTermOptionDic.Add(past.season, past.termOptions);
}

GameUserData::GameUserData(std::string npcID, std::string nickName, int league, int level, int64_t score)
    : userID(std::move(npcID)),
      nickName(std::move(nickName)),
      photoUrl(userID),
      userLevel(level),
      score(score),
      league(league),
      status(UserStatus::OFF) {}

void GameUserData::RefreshData(const P_LeagueData& record) {
  RefreshProfileData(record.nickname, record.picture);
  userLevel = static_cast<int32_t>(record.rank);
  score = record.termScore;
  league = static_cast<int>(record.termClass);
  option = record.termOptions;
  themaScore = record.trTermScore;
  themaOption = record.trTermOptions;
  extension = OrEmpty(record.ext);
  friendType = FriendType::None;
  status = UserStatus::OFF;
  // Has to come after extension is assigned, because the seasons are read from it.
  ReadSeasons();
}

void GameUserData::ReadSeasons() {
  // Starts from nothing, so seasons absent from the new extension do not linger from the last
  // refresh.
  maximumSeason = 0;
  seasonBestScore = 0;
  seasonScoreDic.clear();
  seasonLeagueDic.clear();
  for (const auto& [key, value] : extension) {
    if (Contains(key, kBestScoreKey)) {
      const int64_t best = Util::ParseLong(value);
      seasonScoreDic.Add(key, best);
      // The league is not sent with a past season; it is derived from that season's best score
      // through the tables.
      seasonLeagueDic.Add(key, Tables().GetChampionshipLeague(best));
      seasonBestScore = std::max(seasonBestScore, best);
    }
    if (const size_t mark = key.find(kSeasonMark); mark != std::string::npos) {
      // Cuts the key from the first mark and removes the mark: "BSTSCR_S12" becomes "_S12", then
      // "12". The comparison is between numbers, so season 12 beats season 9, which text order
      // would not give.
      maximumSeason = std::max(maximumSeason, Util::ParseInt(ReplaceAll(key.substr(mark), kSeasonMark, "")));
    }
  }
}

void GameUserData::RefreshProfileData(std::string newNickName, std::string newPhotoUrl) {
  nickName = std::move(newNickName);
  photoUrl = std::move(newPhotoUrl);
}

int64_t GameUserData::GetSeasonScore(int season) const {
  return seasonScoreDic.ValueOr(kBestScoreKey + std::to_string(season));
}

int GameUserData::GetSeasonLeague(int season) const {
  return seasonLeagueDic.ValueOr(kBestScoreKey + std::to_string(season));
}

std::string GameUserData::GetSeasonTermOption(int season) const {
  return seasonTermOptionDic.ValueOr("S" + std::to_string(season));
}

AddFriendData::AddFriendData(const P_AddFriendData& payload)
    : userID(payload.userId),
      nickName(payload.nickname),
      picture(payload.picture),
      flag(payload.flag),
      sendTime(ServerDateTime(payload.sendTime)) {}

}  // namespace tambrel
