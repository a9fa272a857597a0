/*
 * Defines the requests and answers by which a run in each game mode is opened and reported, and
 * those that fetch the state around the runs: tickets, past leagues, the championship term and
 * today's specials. A run takes two exchanges: a PLAY or START request opens it, and the matching
 * FINISH or END request reports it. Requests derive from ToS_PACKETBASE and answers from
 * ToC_PACKETBASE, so changed balances and objects can arrive with an answer beside the fields
 * declared here. WEB_COMMAND then ties each pair together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/guild_payloads.h"
#include "records/mode_payloads.h"
#include "records/object_payloads.h"
#include "records/offer_payloads.h"
#include "records/packet.h"
#include "records/social_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// Opens a championship run.
struct ToS_PLAY_GAME : ToS_PACKETBASE {
  std::string mode;
  int stage = 0;
  // Optional, so that a request without a team can be told from one whose five ids are empty.
  std::optional<P_PlaySetting> playSetting;
  int selectPlaySetting = 0;
  WireMap<std::string> playOptions;  // "RoomId" in room play.
  REQUEST_FIELDS(mode, stage, playSetting, selectPlaySetting, playOptions);
};
struct ToC_PLAY_GAME : ToC_PACKETBASE {
  std::string mode;
  // The championship, guild battle and thema-run answers spell this playerSetting, while their
  // requests, and the boss, practice and challenge answers, say playSetting. The two spellings are
  // separate fields, so code shared between modes has to allow for both.
  std::optional<P_PlaySetting> playerSetting;
  int selectPlaySetting = 0;
  // "SCROLL" is the scroll mission's pet number.
  WireMap<std::string> playOptions;
  // Names only the members that this record adds; the macro passes ToC_PACKETBASE along for the
  // inherited ones. A new member has to be listed here as well as declared.
  ANSWER_FIELDS(mode, playerSetting, selectPlaySetting, playOptions);
};
// Makes AnswerTo<ToS_PLAY_GAME> yield ToC_PLAY_GAME. The macro also builds the wire names
// "ToS_PLAY_GAME" and "ToC_PLAY_GAME" from its argument, so renaming a record changes the
// protocol. It specialises a template of this namespace and must stand inside it, after both
// records are declared.
WEB_COMMAND(PLAY_GAME);

// Reports a championship run and collects its pay.
struct ToS_FINISH_GAME : ToS_PACKETBASE {
  // A plain string in ToS_PLAY_GAME and in the answer, but optional here: a report can leave the
  // mode out, which differs from sending an empty one.
  std::optional<std::string> mode;
  bool isClear = false;
  int64_t playScore = 0;
  int64_t playGold = 0;
  int64_t bonusGold = 0;
  int64_t playTime = 0;
  std::optional<P_PlaySetting> playSetting;
  WireMap<int64_t> playData;  // Mission counters.
  // Holds text where playData holds numbers. Every run report closes with this pair of maps.
  WireMap<std::string> logData;
  REQUEST_FIELDS(mode, isClear, playScore, playGold, bonusGold, playTime, playSetting, playData, logData);
};
struct ToC_FINISH_GAME : ToC_PACKETBASE {
  std::string mode;
  int todayGainGold = 0;
  WireMap<std::string> playResult;
  // Has the name and type of the map in ToC_REFRESH_TERMRECORD, so the same code can take the
  // standings from either answer.
  WireMap<P_LeagueData> termLeagueDatas;
  ANSWER_FIELDS(mode, todayGainGold, playResult, termLeagueDatas);
};
WEB_COMMAND(FINISH_GAME);

// Opens a guild battle run for a ticket.
struct ToS_PLAY_GUILD_GAME : ToS_PACKETBASE {
  std::string useItem;
  std::optional<P_PlaySetting> playSetting;
  int selectPlaySetting = 0;
  WireMap<std::string> playOptions;
  REQUEST_FIELDS(useItem, playSetting, selectPlaySetting, playOptions);
};
struct ToC_PLAY_GUILD_GAME : ToC_PACKETBASE {
  // Neither guild battle request names a battle; the id reaches the client through the answers.
  std::string battleId;
  std::string useItem;
  std::optional<P_PlaySetting> playerSetting;
  int selectPlaySetting = 0;
  WireMap<std::string> playOptions;
  // This count and the seconds below have the same form as the whole of ToC_SPECIAL_TICK. The
  // guild battle, boss and challenge openings, which cost a ticket, all return the pair.
  int specialTicket = 0;
  int specialTicketLeftSec = 0;
  ANSWER_FIELDS(battleId, useItem, playerSetting, selectPlaySetting, playOptions, specialTicket, specialTicketLeftSec);
};
WEB_COMMAND(PLAY_GUILD_GAME);

// Reports a guild battle run.
struct ToS_FINISH_GUILD_GAME : ToS_PACKETBASE {
  // The default lies outside the valid range, so the grade has to be set before the report is
  // sent.
  int grade = 0;  // From 1.
  int64_t playTime = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(grade, playTime, playData, logData);
};
struct ToC_FINISH_GUILD_GAME : ToC_PACKETBASE {
  std::string battleId;
  WireMap<std::string> playResult;
  // Test for presence before reading: an answer may come without guild data.
  std::optional<P_GuildInfoData> guildInfo;
  std::string memberGrade;
  int64_t guildInviteCount = 0;
  int specialModeOverPlayCount = 0;
  ANSWER_FIELDS(battleId, playResult, guildInfo, memberGrade, guildInviteCount, specialModeOverPlayCount);
};
WEB_COMMAND(FINISH_GUILD_GAME);

// Opens a boss stage for a ticket.
struct ToS_PLAY_BOSSSTAGE : ToS_PACKETBASE {
  std::string stageId;
  std::optional<P_PlaySetting> playSetting;
  REQUEST_FIELDS(stageId, playSetting);
};
struct ToC_PLAY_BOSSSTAGE : ToC_PACKETBASE {
  std::string stageId;
  std::optional<P_PlaySetting> playSetting;
  // A list of strings, whereas the other opening answers that have playOptions hold a map; options
  // cannot be looked up by key here.
  WireList<std::string> playOptions;
  std::optional<P_BossStage> bossStage;
  int specialTicket = 0;
  int specialTicketLeftSec = 0;
  ANSWER_FIELDS(stageId, playSetting, playOptions, bossStage, specialTicket, specialTicketLeftSec);
};
WEB_COMMAND(PLAY_BOSSSTAGE);

// Reports a boss stage.
struct ToS_FINISH_BOSSSTAGE : ToS_PACKETBASE {
  std::string stageId;
  bool isClear = false;
  int64_t playGold = 0;
  int64_t playTime = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(stageId, isClear, playGold, playTime, playData, logData);
};
struct ToC_FINISH_BOSSSTAGE : ToC_PACKETBASE {
  std::string stageId;
  WireMap<std::string> playResult;
  WireList<std::string> reward;
  std::optional<P_BossStage> bossStage;
  // A list of teams, whereas the opening answer holds at most one team under the same name.
  WireList<P_PlaySetting> playSetting;
  int specialModeOverPlayCount = 0;
  ANSWER_FIELDS(stageId, playResult, reward, bossStage, playSetting, specialModeOverPlayCount);
};
WEB_COMMAND(FINISH_BOSSSTAGE);

// Opens a thema run.
struct ToS_PLAY_THEME_RUN_GAME : ToS_PACKETBASE {
  // The two ends of the run are sent apart: startStage here and endStage in the report. Neither
  // request names the league.
  int startStage = 0;
  std::optional<P_PlaySetting> playSetting;
  WireMap<std::string> playOptions;
  REQUEST_FIELDS(startStage, playSetting, playOptions);
};
struct ToC_PLAY_THEME_RUN_GAME : ToC_PACKETBASE {
  std::optional<P_PlaySetting> playerSetting;
  WireMap<std::string> playOptions;
  ANSWER_FIELDS(playerSetting, playOptions);
};
WEB_COMMAND(PLAY_THEME_RUN_GAME);

// Reports a thema run.
struct ToS_FINISH_THEME_RUN_GAME : ToS_PACKETBASE {
  int endStage = 0;
  int64_t playTime = 0;
  int64_t playScore = 0;
  int64_t playGold = 0;
  int64_t bonusGold = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(endStage, playTime, playScore, playGold, bonusGold, playData, logData);
};
struct ToC_FINISH_THEME_RUN_GAME : ToC_PACKETBASE {
  WireMap<std::string> playResult;
  // This and the league map below repeat the names and types of ToC_REFRESH_TERMRECORD, so a
  // finished run can bring fresh standings without that larger request.
  std::optional<P_ThemeRunInfoData> themeRunInfo;
  WireMap<P_TRLeagueData> themeRunLeagueDatas;
  ANSWER_FIELDS(playResult, themeRunInfo, themeRunLeagueDatas);
};
WEB_COMMAND(FINISH_THEME_RUN_GAME);

// Lists the player's past thema-run leagues.
struct ToS_THEME_RUN_HISTORY : ToS_PACKETBASE {};
struct ToC_THEME_RUN_HISTORY : ToC_PACKETBASE {
  // The themeRunId of an entry is what ToS_RECEIVE_THEME_RUN_REWARD sends to take that league's
  // reward.
  WireList<P_ThemeRunHistory> themeRunHistory;
  ANSWER_FIELDS(themeRunHistory);
};
WEB_COMMAND(THEME_RUN_HISTORY);

// Takes the reward of a past thema-run league.
struct ToS_RECEIVE_THEME_RUN_REWARD : ToS_PACKETBASE {
  std::string themeRunId;
  REQUEST_FIELDS(themeRunId);
};
struct ToC_RECEIVE_THEME_RUN_REWARD : ToC_PACKETBASE {
  WireList<std::string> result;
  std::optional<P_GuildInfoData> guildInfo;
  ANSWER_FIELDS(result, guildInfo);
};
WEB_COMMAND(RECEIVE_THEME_RUN_REWARD);

// Opens a practice stage.
struct ToS_PLAY_PRACTICE : ToS_PACKETBASE {
  std::string stageId;
  std::optional<P_PlaySetting> playSetting;
  REQUEST_FIELDS(stageId, playSetting);
};
struct ToC_PLAY_PRACTICE : ToC_PACKETBASE {
  std::string stageId;
  std::optional<P_PlaySetting> playSetting;
  ANSWER_FIELDS(stageId, playSetting);
};
WEB_COMMAND(PLAY_PRACTICE);

// Reports a practice stage.
struct ToS_FINISH_PRACTICE : ToS_PACKETBASE {
  std::string stageId;
  bool isClear = false;
  int64_t playTime = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(stageId, isClear, playTime, playData, logData);
};
struct ToC_FINISH_PRACTICE : ToC_PACKETBASE {
  std::string stageId;
  WireMap<std::string> playResult;
  std::string practiceType;
  int todayGainGold = 0;
  // The same nested form as in ToC_PRACTICE_STAGE_DATAS: each map value holds a list of stages,
  // and each stage a list of missions. A report can thus refresh what that request loaded.
  WireMap<P_PracticeStages> stageInfo;
  ANSWER_FIELDS(stageId, playResult, practiceType, todayGainGold, stageInfo);
};
WEB_COMMAND(FINISH_PRACTICE);

// Lists the practice stages with their missions.
struct ToS_PRACTICE_STAGE_DATAS : ToS_PACKETBASE {};
struct ToC_PRACTICE_STAGE_DATAS : ToC_PACKETBASE {
  WireMap<P_PracticeStages> stageInfo;
  ANSWER_FIELDS(stageInfo);
};
WEB_COMMAND(PRACTICE_STAGE_DATAS);

// Opens a challenge run for a ticket.
struct ToS_PLAY_CHALLENGE : ToS_PACKETBASE {
  std::string challengeId;
  std::optional<P_PlaySetting> playSetting;
  REQUEST_FIELDS(challengeId, playSetting);
};
struct ToC_PLAY_CHALLENGE : ToC_PACKETBASE {
  std::string challengeId;
  std::optional<P_PlaySetting> playSetting;
  WireMap<std::string> playOptions;
  int specialTicket = 0;
  int specialTicketLeftSec = 0;
  ANSWER_FIELDS(challengeId, playSetting, playOptions, specialTicket, specialTicketLeftSec);
};
WEB_COMMAND(PLAY_CHALLENGE);

// Reports a challenge run.
struct ToS_FINISH_CHALLENGE : ToS_PACKETBASE {
  std::string challengeId;
  bool isClear = false;
  int64_t playTime = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(challengeId, isClear, playTime, playData, logData);
};
struct ToC_FINISH_CHALLENGE : ToC_PACKETBASE {
  std::string challengeId;
  WireMap<std::string> playResult;
  std::optional<P_ChallengeInfoData> challengeInfo;
  int specialModeOverPlayCount = 0;
  ANSWER_FIELDS(challengeId, playResult, challengeInfo, specialModeOverPlayCount);
};
WEB_COMMAND(FINISH_CHALLENGE);

// Opens an episode stage.
struct ToS_START_EPISODE_STAGE : ToS_PACKETBASE {
  std::string stageId;
  int stageType = 0;
  std::optional<P_PlaySetting> playSetting;
  WireMap<std::string> playOptions;
  REQUEST_FIELDS(stageId, stageType, playSetting, playOptions);
};
struct ToC_START_EPISODE_STAGE : ToC_PACKETBASE {
  std::string stageId;
  // P_EpisodeStage has no id of its own, so the map key is all that tells which stage an entry
  // belongs to. The key must be kept when entries are copied elsewhere.
  WireMap<P_EpisodeStage> epStages;
  ANSWER_FIELDS(stageId, epStages);
};
WEB_COMMAND(START_EPISODE_STAGE);

// Reports an episode stage.
struct ToS_END_EPISODE_STAGE : ToS_PACKETBASE {
  std::string stageId;
  // An int, where the other reports with this field use bool, so it travels as a number and not as
  // true or false.
  int isClear = 0;  // 1 or 0.
  int stageType = 0;
  // Narrower than the int64_t score of the championship, thema-run and trial reports, so a shared
  // 64-bit score must fit an int before it is stored here.
  int playScore = 0;
  int64_t playTime = 0;
  int64_t playGold = 0;
  int64_t bonusGold = 0;
  // Absent and empty are different values here; leave it unset to send no reward text at all.
  std::optional<std::string> rewardItems;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(stageId, isClear, stageType, playScore, playTime, playGold, bonusGold, rewardItems, playData, logData);
};
struct ToC_END_EPISODE_STAGE : ToC_PACKETBASE {
  std::string stageId;
  WireMap<P_EpisodeStage> epStages;
  // The other reports are answered with a playResult map; this one brings its results as a list,
  // so they have order but no keys.
  WireList<std::string> resultDatas;
  int todayGainGold = 0;
  std::string reviewPopupUrl;
  ANSWER_FIELDS(stageId, epStages, resultDatas, todayGainGold, reviewPopupUrl);
};
WEB_COMMAND(END_EPISODE_STAGE);

// Opens a trial run.
struct ToS_PLAY_EXPERIENCE : ToS_PACKETBASE {
  std::optional<P_PlaySetting> playSetting;
  int objectLv = 0;
  int startStage = 0;
  REQUEST_FIELDS(playSetting, objectLv, startStage);
};
struct ToC_PLAY_EXPERIENCE : ToC_PACKETBASE {
  // The answer returns no team or options, so the client has to keep the ones it sent for the run.
  int experienceCount = 0;
  ANSWER_FIELDS(experienceCount);
};
WEB_COMMAND(PLAY_EXPERIENCE);

// Reports a trial run.
struct ToS_FINISH_EXPERIENCE : ToS_PACKETBASE {
  int64_t playScore = 0;
  // Gold and time are plain ints here but int64_t in the other reports that carry them; a wider
  // total must be in range before it is assigned.
  int playGold = 0;
  int playTime = 0;
  WireMap<int64_t> playData;  // Mission counters.
  WireMap<std::string> logData;
  REQUEST_FIELDS(playScore, playGold, playTime, playData, logData);
};
// Has exactly the fields of ToC_FINISH_CHALLENGE, although the trial request sends no challenge
// id. Being a separate type, it does not follow when that record changes.
struct ToC_FINISH_EXPERIENCE : ToC_PACKETBASE {
  std::string challengeId;
  WireMap<std::string> playResult;
  std::optional<P_ChallengeInfoData> challengeInfo;
  int specialModeOverPlayCount = 0;
  ANSWER_FIELDS(challengeId, playResult, challengeInfo, specialModeOverPlayCount);
};
WEB_COMMAND(FINISH_EXPERIENCE);

// Fetches the state of the modes that cost tickets.
struct ToS_SPECIAL_MODE_DATAS : ToS_PACKETBASE {};
struct ToC_SPECIAL_MODE_DATAS : ToC_PACKETBASE {
  // Only the count comes here; the seconds that go with it arrive with ToC_SPECIAL_TICK or with
  // the opening of a run.
  int specialTicket = 0;
  int specialModeOverPlayCount = 0;
  // These entries give their start and end in Unix seconds, whereas battleInfo below gives the
  // seconds left. The two need different arithmetic before they can be compared.
  WireList<P_BattleInfo> todayBattleList;
  // This and the two fields below are optional independently of each other, so each needs its own
  // test before use.
  std::optional<P_GuildBattleInfoData> battleInfo;
  std::optional<P_BossStage> bossStageInfo;
  std::optional<P_ChallengeInfoData> challengeInfo;
  ANSWER_FIELDS(specialTicket, specialModeOverPlayCount, todayBattleList, battleInfo, bossStageInfo, challengeInfo);
};
WEB_COMMAND(SPECIAL_MODE_DATAS);

// Collects the tickets that time has restored.
struct ToS_SPECIAL_TICK : ToS_PACKETBASE {};
struct ToC_SPECIAL_TICK : ToC_PACKETBASE {
  int specialTicket = 0;
  int specialTicketLeftSec = 0;
  ANSWER_FIELDS(specialTicket, specialTicketLeftSec);
};
WEB_COMMAND(SPECIAL_TICK);

// Fetches the championship term with its leagues, friends and guild.
struct ToS_REFRESH_TERMRECORD : ToS_PACKETBASE {};
struct ToC_REFRESH_TERMRECORD : ToC_PACKETBASE {
  // Names that begin with lastTerm describe the previous term, and those that begin with term the
  // current one, as with lastTermScore and termScore.
  int64_t termScore = 0;
  int64_t lastTermScore = 0;
  WireList<std::string> lastTermReward;
  // The three grades start as UN, so a record that has not been filled in reads as UN and not as
  // some real grade.
  ChampionShipGrade lastTermGrade = ChampionShipGrade::UN;
  ChampionShipGrade termGrade = ChampionShipGrade::UN;
  ChampionShipGrade expectTermGrade = ChampionShipGrade::UN;
  // A receiver that needs it later must keep it, since the next refresh will not bring it again.
  std::string tierResult;  // How the last term ended; sent once.
  WireMap<P_LeagueData> lastTermLeagueDatas;
  WireMap<P_LeagueData> termLeagueDatas;
  WireMap<P_GuildMemberData> termGuildMemberDatas;
  WireMap<P_LeagueData> lastTermFriendDatas;
  WireMap<P_LeagueData> lastTermIngameFriendDatas;
  WireMap<P_LeagueData> termFriendDatas;
  WireMap<P_LeagueData> myFriends;
  WireMap<P_LeagueData> runningPartner;
  // Holds P_AddFriendData in a list, unlike the friend maps around it, which hold P_LeagueData.
  // The similarly named addRunningPartners is one of those maps.
  WireList<P_AddFriendData> addFriends;
  WireMap<P_LeagueData> recommendFriends;
  WireMap<P_LeagueData> addRunningPartners;
  WireList<std::string> sendFriends;
  int presentToFriendCount = 0;  // Gifts left today.
  int npcSendCount = 0;
  std::optional<P_ThemeRunInfoData> themeRunInfo;
  WireMap<P_TRLeagueData> themeRunLeagueDatas;
  WireMap<P_LeagueData> championSeason;
  WireMap<P_LeagueData> championWeek;
  WireList<int> expeditionArea;
  int challengeLeagueNum = 0;  // Championship id of this term.
  WireList<P_AdvertisementData> advertisementDatas;
  // Absent: the player has no guild.
  std::optional<P_GuildInfoData> guildInfo;
  // A span and not a date like the two fields below, so it has to be added to the time of arrival:
  // 3600 received at 1700000000 means a reset at 1700003600. The small s in the name sets it apart
  // from the LeftSec fields of other records.
  int64_t resetLeftsec = 0;
  // Unix seconds at which the box began to fill, and of joining the guild, in 64 bits: 32 would run out in January
  // 2038 and turn every later date into one of 1901.
  int64_t champBoxSec = 0;
  int64_t guildJoinDate = 0;
  ANSWER_FIELDS(termScore, lastTermScore, lastTermReward, lastTermGrade, termGrade, expectTermGrade, tierResult,
                lastTermLeagueDatas, termLeagueDatas, termGuildMemberDatas, lastTermFriendDatas,
                lastTermIngameFriendDatas, termFriendDatas, myFriends, runningPartner, addFriends, recommendFriends,
                addRunningPartners, sendFriends, presentToFriendCount, npcSendCount, themeRunInfo, themeRunLeagueDatas,
                championSeason, championWeek, expeditionArea, challengeLeagueNum, advertisementDatas, guildInfo,
                resetLeftsec, champBoxSec, guildJoinDate);
};
WEB_COMMAND(REFRESH_TERMRECORD);

// Replaces one of today's specials.
struct ToS_REFRESH_TODAYSPECIAL : ToS_PACKETBASE {
  // The default of 0 is no marker for "none chosen", so set the index explicitly before sending.
  int changeNum = 0;  // Index of the special to replace.
  REQUEST_FIELDS(changeNum);
};
struct ToC_REFRESH_TODAYSPECIAL : ToC_PACKETBASE {
  // The answer brings a list of specials and not just the replacement, with each entry carrying
  // its own refreshCount and refreshDate.
  WireList<P_TodaySpecial> todaySpecials;
  ANSWER_FIELDS(todaySpecials);
};
WEB_COMMAND(REFRESH_TODAYSPECIAL);

}  // namespace tambrel
