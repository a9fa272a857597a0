/*
 * Holds story progress and decides which chapter rewards are earned. RefreshData copies the
 * server's answer into a record, and the queries then read its flags. Chapter rewards 1 and 2
 * depend on the stage records, which are fetched from GameData at each call, so stages must be
 * refreshed before the answer is current.
 */
#include "core/web/state/episode_data.h"

#include <algorithm>

#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// The server's word for done.
constexpr int kDone = 1;

std::vector<bool> DoneFlags(const std::vector<int>& values) {
  std::vector<bool> flags;
  for (const int value : values) flags.push_back(value == kDone);
  return flags;
}

// The bounds check lets callers ask about a reward or mission for which no flag was sent; the
// answer is false.
bool IsSet(const std::vector<bool>& flags, int index) {
  return index >= 0 && index < std::ssize(flags) && flags[index];
}

}  // namespace

void EpisodeChapterData::RefreshData(const P_EpisodeChapter& payload) {
  // Records start locked, and being named in an answer is what unlocks them.
  isLock = false;
  // An answer without the list leaves the earlier flags in place.
  if (payload.completeReward) chapterRewardComplete = DoneFlags(*payload.completeReward);
}

bool EpisodeChapterData::IsAvailable(int episodeIndex) const {
  // The underscore keeps episodes apart: index 0 looks for "1_", which "10_1" does not start with.
  return id.starts_with(std::to_string(episodeIndex + 1) + "_");
}

bool EpisodeChapterData::IsChapterRewardComplete(int index) const { return IsSet(chapterRewardComplete, index); }

bool EpisodeChapterData::IsReceptibleReward(int index) const {
  switch (index) {
    case 0: return !isLock;
    case 1: return IsAllStageClear();
    case 2:
      return std::ranges::all_of(GameData::Get().GetEpisodeStageDatas(id), &EpisodeStageData::IsAllMissionComplete);
    default: return false;
  }
}

bool EpisodeChapterData::IsReceptibleReward() const {
  for (int index = 0; index < kRewardCount; ++index) {
    // The received flag is tested first, which spares the walk over the stages for rewards already
    // taken.
    if (!IsChapterRewardComplete(index) && IsReceptibleReward(index)) return true;
  }
  return false;
}

bool EpisodeChapterData::IsAllStageClear() const {
  return std::ranges::all_of(GameData::Get().GetEpisodeStageDatas(id), &EpisodeStageData::isClear);
}

// The conditions are "RANK:10", "LEVEL:C003:20" and "AWAKE:C003:2".
bool EpisodeChapterData::IsUnlockFree() const {
  const EpisodeChapterDetailData* row = Tables().GetEpisodeChapterData(id);
  if (!row) return false;
  const std::vector<std::string> condition = Split(row->unlockFree, ':');
  if (condition.size() < 2) return false;
  // RANK compares the account's level and needs two parts; the other conditions name an object and
  // need three.
  if (condition[0] == "RANK") return GameData::Get().level >= Util::ParseInt(condition[1]);

  const auto object = GameData::Get().GetObjectData(condition[1]);
  // An object that is not found meets no condition, and this test must precede the reads through
  // the pointer below.
  if (!object || condition.size() < 3) return false;
  if (condition[0] == "LEVEL") return object->level >= Util::ParseInt(condition[2]);
  return condition[0] == "AWAKE" && object->awakenCount >= Util::ParseInt(condition[2]);
}

int EpisodeChapterData::GetOnlyEpisodeIndex() const {
  // "1_2" gives 1 here, and 2 in GetOnlyChapterIndex.
  const auto numbers = SplitPair(id, '_');
  return numbers ? Util::ParseInt(numbers->key) : 0;
}

int EpisodeChapterData::GetOnlyChapterIndex() const { return Util::ParseInt(ValueAfter(id, '_')); }

void EpisodeStageData::RefreshData(const P_EpisodeStage& payload) {
  isLock = false;
  isClear = payload.clear == kDone;
  if (payload.missionComplete) missionComplete = DoneFlags(*payload.missionComplete);
}

bool EpisodeStageData::IsAvailable(std::string_view chapterID) const { return id.starts_with(chapterID); }

bool EpisodeStageData::IsMissionComplete(int index) const { return IsSet(OrEmpty(missionComplete), index); }

bool EpisodeStageData::IsAllMissionComplete() const {
  // Missions that were never sent do not count as complete, though their count of 0 would match an
  // empty list.
  return missionComplete && GetCompleteMissionCount() == std::ssize(*missionComplete);
}

int EpisodeStageData::GetCompleteMissionCount() const {
  return static_cast<int>(std::ranges::count(OrEmpty(missionComplete), true));
}

}  // namespace tambrel
