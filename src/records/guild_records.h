#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/guild_payloads.h"
#include "records/packet.h"
#include "records/social_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// Searches the guilds; an empty query gives the default list.
struct ToS_GUILD_DATAS : ToS_PACKETBASE {
  std::string guildSearchQuery;
  REQUEST_FIELDS(guildSearchQuery);
};
struct ToC_GUILD_DATAS : ToC_PACKETBASE {
  WireList<P_GuildInfoData> guildList;
  ANSWER_FIELDS(guildList);
};
WEB_COMMAND(GUILD_DATAS);

// Searches the week's guild ranking.
struct ToS_WEEKLY_GUILD_DATAS : ToS_PACKETBASE {
  std::string searchQuery;
  REQUEST_FIELDS(searchQuery);
};
struct ToC_WEEKLY_GUILD_DATAS : ToC_PACKETBASE {
  WireList<P_GuildInfoData> guildList;
  ANSWER_FIELDS(guildList);
};
WEB_COMMAND(WEEKLY_GUILD_DATAS);

// Fetches one guild, the player's own or another.
struct ToS_GUILD_INFO_DETAIL : ToS_PACKETBASE {
  std::string guildId;
  std::string infoType;  // "SELF" or "INQUIRY".
  REQUEST_FIELDS(guildId, infoType);
};
struct ToC_GUILD_INFO_DETAIL : ToC_PACKETBASE {
  std::optional<P_GuildInfoData> guildInfo;
  std::string memberGrade;
  int64_t guildInviteCount = 0;
  WireMap<std::string> guildOptions;
  int missionPurchaseCount = 0;
  ANSWER_FIELDS(guildInfo, memberGrade, guildInviteCount, guildOptions, missionPurchaseCount);
};
WEB_COMMAND(GUILD_INFO_DETAIL);

// Founds a guild.
struct ToS_CREATE_GUILD : ToS_PACKETBASE {
  std::string guildName;
  std::string guildDesc;
  std::string guildIcon;
  std::string guildType;
  int requireRank = 0;  // Player level needed to join.
  std::string price;
  REQUEST_FIELDS(guildName, guildDesc, guildIcon, guildType, requireRank, price);
};
struct ToC_CREATE_GUILD : ToC_PACKETBASE {
  std::optional<P_GuildInfoData> guildInfo;
  std::string memberGrade;
  int64_t guildInviteCount = 0;
  WireMap<std::string> guildOptions;
  // Unix seconds of joining, in 64 bits: 32 would run out in January 2038 and turn every later date into one of 1901.
  int64_t guildJoinDate = 0;
  ANSWER_FIELDS(guildInfo, memberGrade, guildInviteCount, guildOptions, guildJoinDate);
};
WEB_COMMAND(CREATE_GUILD);

// Joins a guild.
struct ToS_JOIN_GUILD : ToS_PACKETBASE {
  std::string guildId;
  REQUEST_FIELDS(guildId);
};
struct ToC_JOIN_GUILD : ToC_PACKETBASE {
  std::string memberGrade;
  std::optional<P_GuildInfoData> guildInfo;
  int64_t guildInviteCount = 0;
  WireMap<std::string> guildOptions;
  WireList<P_GuildFairy> guildFairyData;
  // Unix seconds of joining, in 64 bits: 32 would run out in January 2038 and turn every later date into one of 1901.
  int64_t guildJoinDate = 0;
  ANSWER_FIELDS(memberGrade, guildInfo, guildInviteCount, guildOptions, guildFairyData, guildJoinDate);
};
WEB_COMMAND(JOIN_GUILD);

// Invites a player to the guild.
struct ToS_INVITE_GUILD : ToS_PACKETBASE {
  std::string inviteUserId;
  REQUEST_FIELDS(inviteUserId);
};
struct ToC_INVITE_GUILD : ToC_PACKETBASE {
  int guildInviteCount = 0;
  ANSWER_FIELDS(guildInviteCount);
};
WEB_COMMAND(INVITE_GUILD);

// Expels a member.
struct ToS_KICKOUT_GUILD_MEMBER : ToS_PACKETBASE {
  std::string memberId;
  REQUEST_FIELDS(memberId);
};
struct ToC_KICKOUT_GUILD_MEMBER : ToC_PACKETBASE {
  std::string memberId;
  ANSWER_FIELDS(memberId);
};
WEB_COMMAND(KICKOUT_GUILD_MEMBER);

// Changes the guild's description and joining rules.
struct ToS_CHANGE_GUILD_INFO : ToS_PACKETBASE {
  std::string guildId;
  std::string guildDesc;
  std::string guildType;
  int requireRank = 0;  // Player level needed to join.
  REQUEST_FIELDS(guildId, guildDesc, guildType, requireRank);
};
struct ToC_CHANGE_GUILD_INFO : ToC_PACKETBASE {
  std::optional<P_GuildInfoData> guildInfo;
  ANSWER_FIELDS(guildInfo);
};
WEB_COMMAND(CHANGE_GUILD_INFO);

// Leaves the guild.
struct ToS_QUIT_GUILD : ToS_PACKETBASE {};
struct ToC_QUIT_GUILD : ToC_PACKETBASE {};
WEB_COMMAND(QUIT_GUILD);

// Promotes or demotes a member.
struct ToS_CHANGE_MEMBER_GRADE : ToS_PACKETBASE {
  std::string memberId;
  // "ASSOCIATE", "REGULAR", "SUBMASTER", "MASTER" or "QUIT".
  std::string memberGrade;
  REQUEST_FIELDS(memberId, memberGrade);
};
struct ToC_CHANGE_MEMBER_GRADE : ToC_PACKETBASE {
  std::string memberId;
  std::optional<P_LeagueData> memberInfo;
  ANSWER_FIELDS(memberId, memberInfo);
};
WEB_COMMAND(CHANGE_MEMBER_GRADE);

// Claims the guild master's role.
struct ToS_TAKE_GUILD_MASTER : ToS_PACKETBASE {};
struct ToC_TAKE_GUILD_MASTER : ToC_PACKETBASE {
  bool result = false;
  ANSWER_FIELDS(result);
};
WEB_COMMAND(TAKE_GUILD_MASTER);

// Buys a guild mission.
struct ToS_PURCHASE_GUILD_SCROLL : ToS_PACKETBASE {
  std::string price;
  int purchaseCount = 0;
  REQUEST_FIELDS(price, purchaseCount);
};
struct ToC_PURCHASE_GUILD_SCROLL : ToC_PACKETBASE {
  std::string guildMissionId;
  std::optional<P_GuildInfoData> guildInfo;
  int missionPurchaseCount = 0;
  ANSWER_FIELDS(guildMissionId, guildInfo, missionPurchaseCount);
};
WEB_COMMAND(PURCHASE_GUILD_SCROLL);

// Lists what each member gave to a guild mission.
struct ToS_GUILD_MISSION_DETAIL : ToS_PACKETBASE {
  std::string missionId;
  REQUEST_FIELDS(missionId);
};
struct ToC_GUILD_MISSION_DETAIL : ToC_PACKETBASE {
  WireMap<P_GuildMemberData> missionContributionDatas;
  ANSWER_FIELDS(missionContributionDatas);
};
WEB_COMMAND(GUILD_MISSION_DETAIL);

// Takes a guild mission's reward.
struct ToS_RECEIVE_GUILD_MISSION_REWARD : ToS_PACKETBASE {
  std::string missionId;
  REQUEST_FIELDS(missionId);
};
struct ToC_RECEIVE_GUILD_MISSION_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  std::optional<P_GuildInfoData> guildInfo;
  ANSWER_FIELDS(result, guildInfo);
};
WEB_COMMAND(RECEIVE_GUILD_MISSION_REWARD);

// Fetches the guild's fairies and the cards donated.
struct ToS_GUILD_FAIRY_INFO : ToS_PACKETBASE {};
struct ToC_GUILD_FAIRY_INFO : ToC_PACKETBASE {
  WireList<P_GuildFairy> guildFairyData;
  WireList<P_DonationCard> donCardData;
  ANSWER_FIELDS(guildFairyData, donCardData);
};
WEB_COMMAND(GUILD_FAIRY_INFO);

// Donates cards to the guild's fairies.
struct ToS_GUILD_DONATION_CARD : ToS_PACKETBASE {
  std::string cardId;
  int cardCount = 0;
  REQUEST_FIELDS(cardId, cardCount);
};
struct ToC_GUILD_DONATION_CARD : ToC_PACKETBASE {
  WireList<std::string> result;
  std::optional<P_GuildInfoData> guildInfo;
  WireList<P_DonationCard> donCardData;
  ANSWER_FIELDS(result, guildInfo, donCardData);
};
WEB_COMMAND(GUILD_DONATION_CARD);

// Raises a fairy's level.
struct ToS_GUILD_FAIRY_LEVELUP : ToS_PACKETBASE {
  int fairyNum = 0;
  std::string priceData;
  REQUEST_FIELDS(fairyNum, priceData);
};
struct ToC_GUILD_FAIRY_LEVELUP : ToC_PACKETBASE {
  std::optional<P_GuildInfoData> guildInfo;
  ANSWER_FIELDS(guildInfo);
};
WEB_COMMAND(GUILD_FAIRY_LEVELUP);

}  // namespace tambrel
