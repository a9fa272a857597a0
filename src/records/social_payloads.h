#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/wire_types.h"

namespace tambrel {

// A player as rankings and friend lists show one.
struct P_LeagueData {
  std::string nickname;
  std::string picture;
  int64_t termScore = 0;
  std::string termOptions;
  ChampionShipGrade termClass = ChampionShipGrade::UN;
  int64_t trTermScore = 0;
  std::string trTermOptions;
  int64_t rank = 0;
  // "GDNAME" is the guild's name, "GDGRADE" the grade in it.
  WireMap<std::string> ext;
  JSON_FIELDS(nickname, picture, termScore, termOptions, termClass, trTermScore, trTermOptions, rank, ext);
};

// A player's result in a past season.
struct P_BeforeSeasnoData {
  std::string season;
  int64_t bestScore = 0;
  int ranking = 0;
  std::string termOptions;
  JSON_FIELDS(season, bestScore, ranking, termOptions);
};

// A friend request received.
struct P_AddFriendData {
  std::string userId;
  std::string nickname;
  std::string picture;
  int flag = 0;
  int64_t sendTime = 0;
  JSON_FIELDS(userId, nickname, picture, flag, sendTime);
};

// An inbox message.
struct P_Message {
  std::string type;
  std::string sender;
  std::string nickname;
  std::string title;
  std::string text;
  std::string reward;
  int64_t leftSec = 0;
  WireMap<std::string> etc;
  JSON_FIELDS(type, sender, nickname, title, text, reward, leftSec, etc);
};

// A social network friend and the account that is theirs.
struct P_PlatformFriendList {
  std::string platformUserId;
  std::optional<std::string> userId;  // Filled in answers only.
  JSON_FIELDS(platformUserId, userId);
};

// A sign-in platform account to link.
struct P_LinkPlatform {
  ePlatformType platformType{};
  std::string platformUserId;
  std::string platformAccessToken;
  int forceLink = 0;
  JSON_FIELDS(platformType, platformUserId, platformAccessToken, forceLink);
};

// Whether a sign-in platform is linked.
struct P_LinkPlatformStatus {
  ePlatformType platformType{};
  int linkState = 0;
  JSON_FIELDS(platformType, linkState);
};

}  // namespace tambrel
