#pragma once

#include <cstdint>
#include <string>

#include "records/mission_payloads.h"
#include "records/wire_types.h"

namespace tambrel {

// The current guild battle.
struct P_GuildBattleInfoData {
  std::string battleId;
  std::string battleType;
  std::string battleState;
  int64_t battleLeftSec = 0;
  JSON_FIELDS(battleId, battleType, battleState, battleLeftSec);
};

// One of today's guild battles.
struct P_BattleInfo {
  std::string BattleId;
  std::string BattleType;
  int64_t StartDate = 0;  // Unix seconds.
  int64_t EndDate = 0;    // Unix seconds.
  JSON_FIELDS(BattleId, BattleType, StartDate, EndDate);
};

// The current thema-run league.
struct P_ThemeRunInfoData {
  std::string themeRunId;
  std::string themeRunType;
  std::string themeRunState;
  int64_t themeRunLeftSec = 0;
  JSON_FIELDS(themeRunId, themeRunType, themeRunState, themeRunLeftSec);
};

// A player in a thema-run league.
struct P_TRLeagueData {
  std::string nickname;
  std::string picture;
  int64_t trTermScore = 0;
  std::string trTermOptions;
  WireMap<std::string> ext;
  JSON_FIELDS(nickname, picture, trTermScore, trTermOptions, ext);
};

// The player's result in a past thema-run league.
struct P_ThemeRunHistory {
  std::string themeRunId;
  std::string themeRunType;
  int64_t score = 0;
  int rank = 0;
  std::string reward;  // Reward texts between commas.
  int64_t themeRunPastSec = 0;
  JSON_FIELDS(themeRunId, themeRunType, score, rank, reward, themeRunPastSec);
};

// The current challenge.
struct P_ChallengeInfoData {
  std::string challengeId;
  std::string challengeType;
  std::string challengeState;
  WireList<P_StageMission> mission;
  int64_t challengeLeftSec = 0;
  JSON_FIELDS(challengeId, challengeType, challengeState, mission, challengeLeftSec);
};

// The current boss stage.
struct P_BossStage {
  std::string stageId;
  bool passibleToPlay = false;
  int level = 0;
  int64_t bossHP = 0;  // The maximum.
  int64_t leftSec = 0;
  WireMap<int64_t> bossStats;
  JSON_FIELDS(stageId, passibleToPlay, level, bossHP, leftSec, bossStats);
};

// A practice stage and its missions.
struct P_PracticeStage {
  std::string stageId;
  WireList<P_StageMission> mission;
  JSON_FIELDS(stageId, mission);
};

// The practice stages of one kind.
struct P_PracticeStages {
  WireList<P_PracticeStage> stages;
  JSON_FIELDS(stages);
};

// The state of a chapter's rewards.
struct P_EpisodeChapter {
  WireList<int> completeReward;
  JSON_FIELDS(completeReward);
};

// Progress on an episode stage.
struct P_EpisodeStage {
  int clear = 0;
  WireList<int> missionComplete;
  JSON_FIELDS(clear, missionComplete);
};

}  // namespace tambrel
