#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/mode_payloads.h"
#include "records/object_payloads.h"
#include "records/offer_payloads.h"
#include "records/packet.h"
#include "records/popup_payload.h"
#include "records/social_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// Signs in. The one request that carries no signature, sequence number or token.
struct ToS_AUTH {
  std::string userId;  // Empty or "-1" asks for a new account.
  std::string password;
  ePlatformType platformType{};  // The player's social network account.
  std::optional<std::string> platformUserId;
  ePlatformType platformType02{};  // The player's games service account.
  std::optional<std::string> platformUserId02;
  std::optional<std::string> friends;
  std::string platform;
  std::string version;
  std::string device;
  std::string osVer;
  std::string adid;
  std::optional<std::string> spec;
  std::string lang;
  std::string deviceLang;
  JSON_FIELDS(userId, password, platformType, platformUserId, platformType02, platformUserId02, friends, platform,
              version, device, osVer, adid, spec, lang, deviceLang);
};
struct ToC_AUTH {
  int64_t userId = 0;
  // Base address of every other command; ends in a slash.
  std::string gameUrl;
  std::string assetUrl;
  std::string assetVer;
  std::string supportUrl;
  std::string commSvrAddr;
  std::string commSvrKey;
  std::string accessToken;
  WireList<P_Popup> popups;
  std::string redirectAuthUrl;  // When set, sign in again there for review.
  std::string spec;
  int newUser = 0;  // 1 when this sign-in made the account.
  std::string password;
  std::string serverKind;
  JSON_FIELDS(userId, gameUrl, assetUrl, assetVer, supportUrl, commSvrAddr, commSvrKey, accessToken, popups,
              redirectAuthUrl, spec, newUser, password, serverKind);
};
WEB_COMMAND(AUTH);

// Fetches the player's whole state after sign-in.
struct ToS_INIT : ToS_PACKETBASE {
  WireMap<std::string> initParams;
  std::optional<std::string> oneLinkUserId;
  std::string jCountry;  // Where the game was first used.
  std::string cCountry;  // Where the device is now.
  std::string lang;
  REQUEST_FIELDS(initParams, oneLinkUserId, jCountry, cCountry, lang);
};
struct ToC_INIT : ToC_PACKETBASE {
  WireList<P_PlaySetting> playSetting;
  int selectPlaySetting = 0;
  std::optional<P_GuildBattleInfoData> battleInfo;
  std::optional<P_BossStage> bossStageInfo;
  WireMap<P_PracticeStages> practiceStageInfo;
  std::optional<P_ChallengeInfoData> challengeInfo;
  std::string memberGrade;
  int64_t guildInviteCount = 0;
  bool takeGuildMaster = false;
  int64_t todayCardLeftSec = 0;
  WireList<P_NoticeData> gameNotices;
  WireList<P_NoticeData> eventNotices;
  WireList<P_BannerIcon> leftBannerIcons;
  WireList<P_BannerIcon> rightTopBannerIcons;
  WireList<P_BannerIcon> bannerIcons;
  WireList<std::string> sentMsgFriendList;
  int64_t nextMsgLeftSec = 0;
  int sendMsgLeftCount = 0;
  int specialTicket = 0;
  int specialTicketLeftSec = 0;
  int continuousAttendance = 0;
  WireList<std::string> completedTutorials;
  // Applied in order: "SERVERTIME" comes first.
  WireMap<std::string> initOptions;
  int experienceCount = 0;
  int runningPartnerRankStep = 0;
  WireMap<P_EpisodeChapter> epChapters;
  WireMap<P_EpisodeStage> epStages;
  WireList<int> linkPlatforms;
  WireList<P_TodaySpecial> todaySpecials;
  int todaySpecialRefreshCost = 0;
  WireList<std::string> NPCFriends;
  int todayGainGold = 0;
  int todayMaxLimitGold = 0;
  WireMap<P_LeagueData> runningPartner;
  std::string lobbyArea;  // Map group of the run behind the lobby.
  ANSWER_FIELDS(playSetting, selectPlaySetting, battleInfo, bossStageInfo, practiceStageInfo, challengeInfo,
                memberGrade, guildInviteCount, takeGuildMaster, todayCardLeftSec, gameNotices, eventNotices,
                leftBannerIcons, rightTopBannerIcons, bannerIcons, sentMsgFriendList, nextMsgLeftSec, sendMsgLeftCount,
                specialTicket, specialTicketLeftSec, continuousAttendance, completedTutorials, initOptions,
                experienceCount, runningPartnerRankStep, epChapters, epStages, linkPlatforms, todaySpecials,
                todaySpecialRefreshCost, NPCFriends, todayGainGold, todayMaxLimitGold, runningPartner, lobbyArea);
};
WEB_COMMAND(INIT);

}  // namespace tambrel
