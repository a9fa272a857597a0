/*
 * Reads practice stages and challenges from their payloads, with the missions that both share.
 * Each mission splits its packed texts once, so later checks work on plain fields.
 */
#include "core/web/state/practice_data.h"

#include <algorithm>

#include "core/web/state/deadline.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

std::vector<PracticeMissionData> ReadMissions(const WireList<P_StageMission>& payloads) {
  return {OrEmpty(payloads).begin(), OrEmpty(payloads).end()};
}

}  // namespace

PracticeMissionData::PracticeMissionData(const P_StageMission& payload)
    : isComplete(payload.complete), reward(payload.reward) {
  // A text such as "KEY:3" gives the id "KEY" and the goal 3; one that does not split leaves the
  // id empty and the goal 0.
  if (const auto mission = SplitPair(payload.mission, ':')) {
    id = mission->key;
    goal = Util::ParseInt(mission->value);
  }
  // Reads the field, which the initializer list has already filled; the whole text stays in it
  // beside the split parts.
  if (const auto amount = SplitPair(reward, ':')) {
    rewardType = amount->key;
    rewardCount = Util::ParseInt(amount->value);
  }
}

PracticeData::PracticeData(const P_PracticeStage& payload)
    : id(payload.stageId), missionDatas(ReadMissions(payload.mission)) {}

int PracticeData::GetAcquireMissionStars() const {
  return static_cast<int>(std::ranges::count_if(missionDatas, &PracticeMissionData::isComplete));
}

ChallengeData::ChallengeData(const P_ChallengeInfoData& payload)
    : id(payload.challengeId),
      challengeType(payload.challengeType),
      challengeState(payload.challengeState),
      missionDatas(ReadMissions(payload.mission)),
      challengeLeftSec(DeadlineIn(payload.challengeLeftSec)) {}

// A challenge without missions counts as cleared.
bool ChallengeData::GetAllClear() const { return std::ranges::all_of(missionDatas, &PracticeMissionData::isComplete); }

}  // namespace tambrel
