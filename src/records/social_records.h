#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/guild_payloads.h"
#include "records/packet.h"
#include "records/social_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// Fetches the friend lists or the friend requests.
struct ToS_FRIEND_DATAS : ToS_PACKETBASE {
  // 0 for the friend lists, 5 for friend requests.
  int8_t friendType = 0;
  REQUEST_FIELDS(friendType);
};
struct ToC_FRIEND_DATAS : ToC_PACKETBASE {
  WireMap<P_LeagueData> myFriends;
  WireMap<P_LeagueData> lastTermFriendDatas;
  WireMap<P_LeagueData> runningPartner;
  WireList<P_AddFriendData> addFriends;
  WireMap<P_LeagueData> recommendFriends;
  WireMap<P_LeagueData> addRunningPartner;
  WireList<std::string> NPCFriends;
  WireList<std::string> sendFriendList;
  WireList<std::string> sendNPCList;
  ANSWER_FIELDS(myFriends, lastTermFriendDatas, runningPartner, addFriends, recommendFriends, addRunningPartner,
                NPCFriends, sendFriendList, sendNPCList);
};
WEB_COMMAND(FRIEND_DATAS);

// Sends a friend request.
struct ToS_ADD_FRIEND : ToS_PACKETBASE {
  std::string friendId;
  REQUEST_FIELDS(friendId);
};
struct ToC_ADD_FRIEND : ToC_PACKETBASE {
  std::string friendId;
  ANSWER_FIELDS(friendId);
};
WEB_COMMAND(ADD_FRIEND);

// Ends a friendship.
struct ToS_REMOVE_FRIEND : ToS_PACKETBASE {
  std::string friendId;
  REQUEST_FIELDS(friendId);
};
struct ToC_REMOVE_FRIEND : ToC_PACKETBASE {
  std::string friendId;
  ANSWER_FIELDS(friendId);
};
WEB_COMMAND(REMOVE_FRIEND);

// Answers a friend request.
struct ToS_CHANGE_ADDFRIEND : ToS_PACKETBASE {
  std::string friendId;
  REQUEST_FIELDS(friendId);
};
struct ToC_CHANGE_ADDFRIEND : ToC_PACKETBASE {
  std::string friendId;
  ANSWER_FIELDS(friendId);
};
WEB_COMMAND(CHANGE_ADDFRIEND);

// Fetches new friend suggestions.
struct ToS_REFRESH_RECOMMEND_FRIEND : ToS_PACKETBASE {};
struct ToC_REFRESH_RECOMMEND_FRIEND : ToC_PACKETBASE {
  WireMap<P_LeagueData> recommendFriends;
  ANSWER_FIELDS(recommendFriends);
};
WEB_COMMAND(REFRESH_RECOMMEND_FRIEND);

// Chooses a friend as running partner.
struct ToS_REGISTER_RUNNING_PARTNER : ToS_PACKETBASE {
  std::string friendId;
  REQUEST_FIELDS(friendId);
};
struct ToC_REGISTER_RUNNING_PARTNER : ToC_PACKETBASE {
  std::string friendId;
  ANSWER_FIELDS(friendId);
};
WEB_COMMAND(REGISTER_RUNNING_PARTNER);

// Takes the next reward for the partner's rank.
struct ToS_RUNNINGPARTNER_RANK_REWARD : ToS_PACKETBASE {
  int rewardRank = 0;
  REQUEST_FIELDS(rewardRank);
};
struct ToC_RUNNINGPARTNER_RANK_REWARD : ToC_PACKETBASE {
  std::string result;
  int nextRank = 0;
  ANSWER_FIELDS(result, nextRank);
};
WEB_COMMAND(RUNNINGPARTNER_RANK_REWARD);

// Sends a friend today's gift.
struct ToS_PRESENT_TO_FRIEND : ToS_PACKETBASE {
  // 1 an NPC, 2 a social network friend, otherwise 0.
  int8_t frinedType = 0;
  std::string friendId;
  REQUEST_FIELDS(frinedType, friendId);
};
struct ToC_PRESENT_TO_FRIEND : ToC_PACKETBASE {
  int8_t frinedType = 0;
  std::string friendId;
  int presentToFriendCount = 0;  // Gifts left today.
  int friendRecvCount = 0;       // At 30 the friend can take no more.
  WireList<std::string> sendFriendList;
  WireList<std::string> sendNPCList;
  ANSWER_FIELDS(frinedType, friendId, presentToFriendCount, friendRecvCount, sendFriendList, sendNPCList);
};
WEB_COMMAND(PRESENT_TO_FRIEND);

// Befriends an NPC.
struct ToS_ADD_NPC_FRIEND : ToS_PACKETBASE {
  std::string npcFriendId;
  REQUEST_FIELDS(npcFriendId);
};
struct ToC_ADD_NPC_FRIEND : ToC_PACKETBASE {
  WireList<std::string> NPCFriends;
  ANSWER_FIELDS(NPCFriends);
};
WEB_COMMAND(ADD_NPC_FRIEND);

// Asks which social network friends play the game.
struct ToS_PLATFORM_FRIEND_LIST : ToS_PACKETBASE {
  WireList<P_PlatformFriendList> friendList;
  REQUEST_FIELDS(friendList);
};
struct ToC_PLATFORM_FRIEND_LIST : ToC_PACKETBASE {
  WireList<P_PlatformFriendList> friendList;
  ANSWER_FIELDS(friendList);
};
WEB_COMMAND(PLATFORM_FRIEND_LIST);

// Fetches the inbox.
struct ToS_MESSAGE_LIST : ToS_PACKETBASE {};
struct ToC_MESSAGE_LIST : ToC_PACKETBASE {
  WireMap<P_Message> messages;
  ANSWER_FIELDS(messages);
};
WEB_COMMAND(MESSAGE_LIST);

// Accepts an inbox message and what it carries.
struct ToS_ACCEPT_MESSAGE : ToS_PACKETBASE {
  std::string msgId;
  REQUEST_FIELDS(msgId);
};
struct ToC_ACCEPT_MESSAGE : ToC_PACKETBASE {
  WireList<std::string> reward;
  std::string deletedMsgIdList;
  ANSWER_FIELDS(reward, deletedMsgIdList);
};
WEB_COMMAND(ACCEPT_MESSAGE);

// Fetches a player's profile.
struct ToS_USERINFO_DETAIL : ToS_PACKETBASE {
  std::string infoType;  // "CHAMPIONSHIP", "GUILD", "MESSAGE" or "SELF".
  std::string reqUserId;
  REQUEST_FIELDS(infoType, reqUserId);
};
struct ToC_USERINFO_DETAIL : ToC_PACKETBASE {
  std::string infoType;
  std::string reqUserId;
  std::optional<P_LeagueData> userInfo;
  WireList<P_BeforeSeasnoData> seasonData;
  ANSWER_FIELDS(infoType, reqUserId, userInfo, seasonData);
};
WEB_COMMAND(USERINFO_DETAIL);

// Fetches the top players and guilds.
struct ToS_TOP_RANKING : ToS_PACKETBASE {};
struct ToC_TOP_RANKING : ToC_PACKETBASE {
  WireMap<P_LeagueData> championSeason;
  WireMap<P_LeagueData> championWeek;
  WireList<P_GuildInfoData> guildList;
  ANSWER_FIELDS(championSeason, championWeek, guildList);
};
WEB_COMMAND(TOP_RANKING);

// Sets the nickname and picture.
struct ToS_CHANGE_PROFILE : ToS_PACKETBASE {
  std::string nickname;
  std::string userpic;  // Picture address.
  REQUEST_FIELDS(nickname, userpic);
};
struct ToC_CHANGE_PROFILE : ToC_PACKETBASE {
  std::string nickname;
  std::string userpic;  // Picture address.
  ANSWER_FIELDS(nickname, userpic);
};
WEB_COMMAND(CHANGE_PROFILE);

// Stores the push permission.
struct ToS_CHANGE_OPTION : ToS_PACKETBASE {
  WireMap<std::string> options;  // "ALLOW_PUSH" is "Y" or "N".
  REQUEST_FIELDS(options);
};
struct ToC_CHANGE_OPTION : ToC_PACKETBASE {};
WEB_COMMAND(CHANGE_OPTION);

// Asks which lobby server to connect to.
struct ToS_FIND_LOBBY_SERVER : ToS_PACKETBASE {
  int roomNumber = 0;  // -1 for none.
  std::string type;    // "COOP" or "BATTLE".
  REQUEST_FIELDS(roomNumber, type);
};
struct ToC_FIND_LOBBY_SERVER : ToC_PACKETBASE {
  std::string lobbySvrAddr;
  std::string lobbySvrKey;
  std::string battleType;
  ANSWER_FIELDS(lobbySvrAddr, lobbySvrKey, battleType);
};
WEB_COMMAND(FIND_LOBBY_SERVER);

// Invites friends or the guild into a room.
struct ToS_INVITE_GAME : ToS_PACKETBASE {
  std::string type;  // "FRIEND" or "GUILD".
  WireList<std::string> inviteUserIdList;
  int roomNumber = 0;
  REQUEST_FIELDS(type, inviteUserIdList, roomNumber);
};
struct ToC_INVITE_GAME : ToC_PACKETBASE {
  bool result = false;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(INVITE_GAME);

// Links sign-in platform accounts to the player.
struct ToS_LINK_PLATFORM : ToS_PACKETBASE {
  WireList<P_LinkPlatform> linkPlatforms;
  REQUEST_FIELDS(linkPlatforms);
};
struct ToC_LINK_PLATFORM : ToC_PACKETBASE {
  std::string userId;
  WireList<P_LinkPlatformStatus> linkStates;
  ANSWER_FIELDS(userId, linkStates);
};
WEB_COMMAND(LINK_PLATFORM);

// Unlinks a sign-in platform.
struct ToS_LOGOUT_PLATFORM : ToS_PACKETBASE {
  ePlatformType platformType{};
  REQUEST_FIELDS(platformType);
};
struct ToC_LOGOUT_PLATFORM : ToC_PACKETBASE {};
WEB_COMMAND(LOGOUT_PLATFORM);

// Fetches the server's clock.
struct ToS_REFRESH_TIME : ToS_PACKETBASE {};
struct ToC_REFRESH_TIME : ToC_PACKETBASE {
  int64_t time = 0;  // Unix seconds.
  ANSWER_FIELDS(time);
};
WEB_COMMAND(REFRESH_TIME);

// Deletes the account.
struct ToS_DELETE_ACCOUNT : ToS_PACKETBASE {};
struct ToC_DELETE_ACCOUNT : ToC_PACKETBASE {};
WEB_COMMAND(DELETE_ACCOUNT);

}  // namespace tambrel
