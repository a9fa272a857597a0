/*
 * Builds missions and achievements from server payloads and derives their texts, rewards and
 * state. The constructors split the packed key and reward strings once; the getters then read
 * those parts. Titles and descriptions share one rule for choosing the text key, and the reward
 * getters share helpers that tolerate missing or malformed entries.
 */
#include "core/web/state/mission_data.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// The achievement whose goal is a league.
constexpr std::string_view kLeagueAchievement = "AM_5";

// "GOLD:500,RUBY:10", followed by ";COMPLETE" once received.
void ReadReward(std::string_view text, MissionData& mission) {
  if (text.empty()) return;
  // "GOLD:500,RUBY:10;COMPLETE" gives the entries "GOLD:500" and "RUBY:10" and sets isCompleted.
  // The ';' must be split off first, or the status would stick to the last entry.
  mission.rewardDatas = Split(Split(text, ';')[0], ',');
  mission.isCompleted = ValueAfter(text, ';') == "COMPLETE";
}

// Guild missions share the texts of the plain ones, and a hidden mission keeps its own secret until it is reached.
std::string TextNameOf(const MissionData& mission) {
  // "GM_3" looks up the texts of "M_3".
  if (mission.IsGuildMission()) return ReplaceAll(mission.id, "GM_", "M_");
  const bool isSecret = mission.IsHiddenMission() && !mission.isCompleted && mission.progress < mission.goal;
  return isSecret ? "HIDDEN" : mission.id;
}

TextPair RewardAt(const MissionData& mission, int index) {
  // The signed size keeps the comparison with a signed index free of conversion. An entry without
  // a ':' ends up as an empty pair below, like an index out of range.
  if (index < 0 || index >= std::ssize(mission.rewardDatas)) return {};
  return SplitPair(mission.rewardDatas[index], ':').value_or(TextPair{});
}

// The first match wins and amounts are not added up: "GOLD:500,GOLD:200" gives 500 for GOLD.
int FirstRewardValue(const MissionData& mission, auto isWantedType) {
  for (const std::string& entry : mission.rewardDatas) {
    const auto reward = SplitPair(entry, ':');
    if (reward && isWantedType(reward->key)) return Util::ParseInt(reward->value);
  }
  return 0;
}

}  // namespace

// A key "SM_1:77" gives the id "SM_1", which selects texts and mission kind, while uniqueId keeps
// the whole key.
MissionData::MissionData(const std::string& key, const P_Mission& payload)
    : id(Split(key, ':')[0]),
      uniqueId(key),
      missionIcon(payload.icon),
      isGolden(payload.IsGolden),
      goal(Saturate(payload.goal)),
      progress(Saturate(payload.prog)),
      leftSec(DeadlineIn(payload.leftSec)),
      action(payload.action),
      contents(payload.contents),
      type(ValueAfter(payload.missionType, ':')) {
  ReadReward(payload.reward, *this);
  // Contents "A_B" give the face icon "B_C1"; contents that do not split leave it empty.
  if (const auto subject = SplitPair(contents, '_')) faceIcon = subject->value + "_C1";
}

MissionData::MissionData(const std::string& key, const P_Achievement& payload)
    : id(key),
      uniqueId(key),
      missionIcon(payload.icon),
      goal(Saturate(payload.goal)),
      progress(Saturate(payload.prog)),
      action(payload.action) {
  ReadReward(payload.reward, *this);
}

// Works because the constructor has turned the remaining seconds into a deadline on the clock that
// is read here.
bool MissionData::IsTimeOut() const { return static_cast<float>(leftSec) < Time::RealNow(); }

bool MissionData::IsHiddenMission() const { return Contains(id, "HM_"); }

std::string MissionData::GetMissionTitle() const {
  if (id.empty()) {
    Log::Error("ERROR: MissionData _id");
    return {};
  }
  return TextDataManager::GetText("TEXT_MISSION_TITLE_" + TextNameOf(*this));
}

std::string MissionData::GetMissionDesc() const {
  std::string text = TextDataManager::GetText("TEXT_MISSION_DESC_" + TextNameOf(*this));
  // A hidden mission returns before the placeholders are filled, so its goal and object are not
  // inserted.
  if (IsHiddenMission()) return text;
  if (Contains(text, "{0}")) {
    // The league achievement stores a league number as its goal, so the league's name is shown in
    // place of the number.
    const bool isLeague = id == kLeagueAchievement;
    text = ReplaceAll(text, "{0}", isLeague ? UIUtil::GetChampionshipLeagueText(goal) : std::to_string(goal));
  }
  if (Contains(text, "{1}")) text = ReplaceAll(text, "{1}", UIUtil::GetObjectNameText(ValueAfter(contents, '_')));
  return text;
}

std::string MissionData::GetRewardType(int index) const { return RewardAt(*this, index).key; }

int MissionData::GetRewardValue(int index) const { return Util::ParseInt(RewardAt(*this, index).value); }

int MissionData::GetRewardValue(std::string_view rewardType) const {
  return FirstRewardValue(*this, [&](std::string_view kind) { return kind == rewardType; });
}

int MissionData::GetEventCoinRewardValue() const {
  return FirstRewardValue(*this, [](std::string_view kind) { return Contains(kind, "EVT"); });
}

bool MissionData::IsCostumeReward() const {
  return std::ranges::any_of(rewardDatas, [](const std::string& entry) { return Contains(entry, "COSTUME"); });
}

}  // namespace tambrel
