#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/mode_payloads.h"

namespace tambrel {

// The player's progress in one chapter of the story.
struct EpisodeChapterData {
  // The rewards are for unlocking the chapter (0), clearing its stages (1) and doing all their missions (2).
  static constexpr int kRewardCount = 3;

  explicit EpisodeChapterData(std::string id) : id(std::move(id)) {}

  void RefreshData(const P_EpisodeChapter& payload);

  // Whether the chapter belongs to that episode, counted from 0.
  bool IsAvailable(int episodeIndex) const;
  bool IsChapterRewardComplete(int index) const;
  // Whether the reward is earned, received or not.
  bool IsReceptibleReward(int index) const;
  // Whether some reward is earned and not yet received.
  bool IsReceptibleReward() const;
  bool IsAllStageClear() const;
  bool IsUnlockFree() const;
  // The two numbers of the id, from 1.
  int GetOnlyEpisodeIndex() const;
  int GetOnlyChapterIndex() const;

  // "1_2"
  std::string id;
  bool isLock = true;
  std::vector<bool> chapterRewardComplete;
};

// The player's progress on one stage of the story.
struct EpisodeStageData {
  explicit EpisodeStageData(std::string id) : id(std::move(id)) {}

  void RefreshData(const P_EpisodeStage& payload);

  // Whether the stage belongs to that chapter.
  bool IsAvailable(std::string_view chapterID) const;
  bool IsMissionComplete(int index) const;
  bool IsAllMissionComplete() const;
  int GetCompleteMissionCount() const;

  // "1_2_3"
  std::string id;
  bool isLock = true;
  bool isClear = false;
  // Absent until the server has sent it.
  std::optional<std::vector<bool>> missionComplete;
};

}  // namespace tambrel
