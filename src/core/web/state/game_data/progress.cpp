/*
 * Turns the server's progress answers into practice, boss, challenge and episode records, and
 * works out how far the player has come. Practice lists are replaced whole from an answer, while
 * episode records are created once from the game tables and afterwards only refreshed.
 * InitAssetDatas must therefore run before the episode parsers, or their payloads find no record
 * and are dropped. Progress is computed on demand from chapters down to stages, with nothing
 * cached, so it follows the latest refresh.
 */
#include "core/resources/game_tables.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/practice_data.h"

namespace tambrel {
namespace {

// One list of practice stages, with its name in answers and its name in the game.
struct PracticeGroup {
  std::string_view key;
  std::string_view type;
  // A pointer to the member list, so the same loop can read or assign whichever list a row names
  // through this->*.
  SharedList<PracticeData> SignedInData::* stages;
};

constexpr PracticeGroup kPracticeGroups[] = {
    {"OBJECT", "HURDLE", &GameData::hurdlePracticeDatas},
    {"CHARRIDE", "CHAR", &GameData::characterPracticeDatas},
    {"PATTERN", "PATTERN", &GameData::patternPracticeDatas},
};

// An answer never adds to what the tables list.
void RefreshKnown(const auto& records, const auto& payloads) {
  for (const auto& [id, payload] : OrEmpty(payloads)) {
    // A payload whose id has no record is skipped, so ids unknown to the tables have no effect.
    if (const auto record = records.ValueOr(id)) record->RefreshData(payload);
  }
}

template <class Record>
SharedList<Record> BelongingTo(const SharedMap<Record>& records, const auto& parent) {
  SharedList<Record> members = ValuesOf(records);
  // Filters the copied list; the map keeps its records, and the result shares them rather than
  // cloning them.
  std::erase_if(members, [&parent](const auto& record) { return !record->IsAvailable(parent); });
  return members;
}

// So many done out of so many.
struct Tally {
  // An empty total gives 0 instead of dividing by zero, and the cap keeps the result at 1 even
  // when done exceeds total: 3 of 4 gives 0.75, 5 of 4 gives 1.
  float Share() const { return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0f) : 0; }

  int done = 0;
  int total = 0;
};

}  // namespace

void GameData::ParsePracticeDatas(const WireMap<P_PracticeStages>& groups) {
  for (const PracticeGroup& group : kPracticeGroups) {
    // A group that is not in the answer keeps its earlier list, while a group that is sent has its
    // list replaced, not merged.
    if (const P_PracticeStages* sent = OrEmpty(groups).Find(group.key)) {
      this->*group.stages = MakeRecords<PracticeData>(OrEmpty(sent->stages));
    }
  }
}

std::shared_ptr<PracticeData> GameData::GetPracticeData(std::string_view id) const {
  for (const PracticeGroup& group : kPracticeGroups) {
    // Groups are searched in table order, so an id found in two of them resolves to the earlier
    // one; GetPracticeDataType uses the same order and so agrees with this.
    if (auto stage = FindRecord(this->*group.stages, &PracticeData::id, id)) return stage;
  }
  return nullptr;
}

std::string GameData::GetPracticeDataType(std::string_view id) const {
  for (const PracticeGroup& group : kPracticeGroups) {
    if (FindRecord(this->*group.stages, &PracticeData::id, id)) return std::string(group.type);
  }
  return "";
}

void GameData::ParseBossData(const std::optional<P_BossStage>& stage) {
  // Builds a new record instead of changing the old one, so whoever still holds the old pointer
  // keeps seeing the old values.
  if (stage) bossData = std::make_shared<BossData>(*stage);
}

void GameData::ParseChallengeData(const std::optional<P_ChallengeInfoData>& challenge) {
  if (challenge) challengeData = std::make_shared<ChallengeData>(*challenge);
}

void GameData::InitAssetDatas() {
  for (const auto& [id, row] : Tables().GetEpisodeChapterDataDic()) {
    episodeChapterDataDic[id] = std::make_shared<EpisodeChapterData>(id);
  }
  for (const auto& [id, row] : Tables().GetEpisodeStageDataDic()) {
    episodeStageDataDic[id] = std::make_shared<EpisodeStageData>(id);
  }
}

void GameData::ParseEpisodeChapterDatas(const WireMap<P_EpisodeChapter>& chapters) {
  RefreshKnown(episodeChapterDataDic, chapters);
}

void GameData::ParseEpisodeStageDatas(const WireMap<P_EpisodeStage>& stages) {
  RefreshKnown(episodeStageDataDic, stages);
}

SharedList<EpisodeChapterData> GameData::GetTotalEpisodeChapterDatas() const { return ValuesOf(episodeChapterDataDic); }

SharedList<EpisodeChapterData> GameData::GetEpisodeChapterDatas(int episodeIndex) const {
  return BelongingTo(episodeChapterDataDic, episodeIndex);
}

SharedList<EpisodeStageData> GameData::GetTotalEpisodeStageDatas() const { return ValuesOf(episodeStageDataDic); }

SharedList<EpisodeStageData> GameData::GetEpisodeStageDatas(const std::string& chapterId) const {
  return BelongingTo(episodeStageDataDic, chapterId);
}

std::shared_ptr<EpisodeStageData> GameData::GetEpisodeStageData(std::string_view stageId) const {
  return episodeStageDataDic.ValueOr(stageId);
}

bool GameData::IsAllClearEpisode() const {
  // Episodes are numbered from 0 up to the table count. Two full shares add up to exactly 1, since
  // 0.5 has no rounding error, so comparing with 1 works.
  return std::ranges::all_of(std::views::iota(0, Tables().GetEpisodeDataCount()),
                             [this](int episode) { return GetEpisodeProgressValue(episode) >= 1; });
}

float GameData::GetEpisodeProgressValue(int episodeIndex) const {
  Tally stages;
  Tally missions;
  for (const auto& chapter : GetEpisodeChapterDatas(episodeIndex)) {
    for (const auto& stage : GetEpisodeStageDatas(chapter->id)) {
      if (stage->isClear) ++stages.done;
      const EpisodeStageDetailData* row = Tables().GetEpisodeStageData(stage->id);
      if (!row) continue;
      ++stages.total;
      missions.total += static_cast<int>(row->missions.size());
      if (row->type == "NORMAL") missions.done += stage->GetCompleteMissionCount();
    }
  }
  // Stages and missions weigh half each: 8 of 10 stages and 15 of 30 missions give 0.4 + 0.25 =
  // 0.65.
  return stages.Share() * 0.5f + missions.Share() * 0.5f;
}

}  // namespace tambrel
