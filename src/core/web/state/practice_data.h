#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/mode_payloads.h"

namespace tambrel {

// One mission of a practice stage or a challenge.
struct PracticeMissionData {
  explicit PracticeMissionData(const P_StageMission& payload);

  std::string id;
  int goal = 0;
  std::string rewardType;
  int rewardCount = 0;
  bool isComplete = false;
  // As received; a challenge's holds two rewards.
  std::string reward;
};

// The player's progress on one practice stage. Each mission is a star.
struct PracticeData {
  explicit PracticeData(const P_PracticeStage& payload);

  int GetTotalMissionStars() const { return static_cast<int>(missionDatas.size()); }
  int GetAcquireMissionStars() const;

  std::string id;
  std::vector<PracticeMissionData> missionDatas;
};

// The current challenge and the player's progress on it.
struct ChallengeData {
  ChallengeData() = default;
  explicit ChallengeData(const P_ChallengeInfoData& payload);

  bool GetAllClear() const;

  std::string id;
  // The id of its table row.
  std::string challengeType;
  std::string challengeState;
  std::vector<PracticeMissionData> missionDatas;
  // The deadline of the challenge.
  int64_t challengeLeftSec = 0;
};

}  // namespace tambrel
