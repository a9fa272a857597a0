#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "records/social_payloads.h"

namespace tambrel {

// In the lobby, in the guild room, in a game, or away. The names are the words of the community connection.
BOOST_DEFINE_ENUM_CLASS(UserStatus, LB, GR, GM, OFF)

// No friend, a friend in the game, or one from the social network.
enum class FriendType { None, NORMAL, FACEBOOK };

// A player as friend lists, rankings and profiles show one.
struct GameUserData {
  // The photo value for no picture.
  static constexpr char INACTIVATED_PHOTOURL[] = "N";

  GameUserData() = default;
  GameUserData(std::string userID, std::string nickName, std::string photoUrl);
  GameUserData(std::string userID, const P_LeagueData& record, FriendType relation);
  GameUserData(std::string userID, const P_LeagueData& record, const std::vector<P_BeforeSeasnoData>& pastSeasons);
  // A friend played by the game, whose id is also its face.
  GameUserData(std::string npcID, std::string nickName, int league, int level, int64_t score);

  // Also makes the player no friend, and away.
  void RefreshData(const P_LeagueData& record);
  void RefreshProfileData(std::string newNickName, std::string newPhotoUrl);

  std::string GetGuildName() const { return extension.ValueOr("GDNAME"); }
  std::string GetExtensionValue(std::string_view key) const { return extension.ValueOr(key, "0"); }
  // These give 0, or nothing, for a season that the player missed.
  int64_t GetSeasonScore(int season) const;
  int GetSeasonLeague(int season) const;
  std::string GetSeasonTermOption(int season) const;

  std::string userID;
  std::string nickName;
  // An address, an NPC's id or a face code.
  std::string photoUrl;
  int userLevel = 0;
  // Of this championship term. A loadout is "id:level:awakenings" entries between commas.
  int64_t score = 0;
  int league = 0;
  std::string option;
  // Of this thema-run term.
  int64_t themaScore = 0;
  std::string themaOption;
  // The latest season with a record, and the best score of all seasons.
  int maximumSeason = 0;
  int64_t seasonBestScore = 0;
  UserStatus status = UserStatus::LB;
  FriendType friendType = FriendType::None;
  // Guild, season records and play counters, under keys such as "GDID" and "MAXCOMBO".
  TextMap<std::string> extension;

 private:
  void ReadSeasons();

  TextMap<int64_t> seasonScoreDic;
  TextMap<int> seasonLeagueDic;
  TextMap<std::string> seasonTermOptionDic;
};

// A friend request that the player has received.
struct AddFriendData {
  explicit AddFriendData(const P_AddFriendData& payload);

  std::string userID;
  std::string nickName;
  std::string picture;
  // 0 while it waits for an answer.
  int flag = 0;
  // On the server's clock.
  DateTime sendTime;
};

}  // namespace tambrel
