/*
 * Holds the player's daily, scroll, achievement and event missions and decides which claimable
 * ones to announce. Each parse replaces its own lists, recounts the claimable missions and passes
 * them through Announce, which remembers unique ids so that a mission is news once. The getters
 * return sorted copies and leave the stored order alone. Toasts wait for a free lobby, while
 * acquired scrolls are queued and shown one after another through callbacks from the front end.
 */
#include "core/web/state/mission_manager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/mission_front_end.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

// Nothing is announced to a player who has not come this far.
constexpr char kLastChampionshipTutorial[] = "TUTO_CHAMP3";
constexpr float kToastPollSeconds = 1;

// By the keys that `keysOf` gives, false before true. Equals keep the server's order.
MissionList Sorted(MissionList missions, auto keysOf) {
  std::ranges::stable_sort(missions, {}, [&](const auto& mission) { return keysOf(*mission); });
  return missions;
}

int CountOf(const MissionList& missions, auto isCounted) {
  return static_cast<int>(std::ranges::count_if(missions, isCounted));
}

}  // namespace

DEFINE_COMPONENT(MissionManager) {}

Ref<MissionManager> MissionManager::Instance() { return LastingInstance<MissionManager>("MissionManager"); }

void MissionManager::OnCreate() { ClaimInstance(*this); }

// Forgetting the ids lets missions that are still claimable be announced again at the next parse.
void MissionManager::InitDatas() {
  receptibleMissionUniqueIDs.clear();
  receptibleMissionDatas.clear();
}

void MissionManager::ParseMissionDatas(const TextMap<P_Mission>& missions) {
  dailyMissionDatas.clear();
  scrollMissionDatas.clear();
  // The list is emptied but the remembered ids are kept, so after a second parse it holds just the
  // missions that became claimable since.
  receptibleMissionDatas[MISSION].clear();
  for (const auto& [key, payload] : missions) {
    const bool isDaily = payload.missionType == "DAILY";
    // Other mission types are skipped here; event missions have their own parser.
    if (!isDaily && payload.missionType != "SCROLL") continue;
    const auto mission = std::make_shared<MissionData>(key, payload);
    (isDaily ? dailyMissionDatas : scrollMissionDatas).push_back(mission);
    if (!mission->IsTimeOut()) Announce(MISSION, mission);
  }
  // A scroll that was done in time still counts once it has expired; a daily mission does not.
  dailyMissionReceptibleCount =
      CountOf(dailyMissionDatas, [](const auto& mission) { return mission->IsReceptible() && !mission->IsTimeOut(); });
  scrollMissionReceptibleCount = CountOf(scrollMissionDatas, &MissionData::IsReceptible);
  // Comes last, so that the menus see the new lists and counts.
  MissionFrontEnd::Current().RefreshMenus();
}

// Shared by achievements and event missions. Unlike the daily and scroll parser it does not test
// the deadline, which an achievement lacks.
template <class Payload>
MissionList MissionManager::ParseGroup(const char* group, const TextMap<Payload>& payloads) {
  receptibleMissionDatas[group].clear();
  MissionList missions = MakeRecords<MissionData>(payloads);
  for (const auto& mission : missions) Announce(group, mission);
  return missions;
}

void MissionManager::ParseAchievementDatas(const TextMap<P_Achievement>& achievements) {
  achievementDatas = ParseGroup(ACHIEVEMENT, achievements);
  achievementReceptibleCount = CountOf(achievementDatas, &MissionData::IsReceptible);
}

void MissionManager::ParseEventMissionDatas(const TextMap<P_Mission>& missions) {
  eventMissionDatas = ParseGroup(EVENT_MISSION, missions);
  eventMissionReceptibleCount = CountOf(eventMissionDatas, &MissionData::IsReceptible);
}

// The scroll must already be in the parsed list; an id that is not found is dropped. The queue
// shares ownership, so the scroll survives a later parse that clears that list.
void MissionManager::ParseAcquireMissionData(std::string_view uniqueId) {
  if (auto scroll = GetScrollMissionData(uniqueId)) acquireMissionDatas.push_back(std::move(scroll));
}

// The resulting order is claimable, in progress, completed, expired.
MissionList MissionManager::GetDailyMissionDatas() const {
  return Sorted(dailyMissionDatas, [](const MissionData& mission) {
    return std::tuple(mission.IsTimeOut(), mission.isCompleted, !mission.IsReceptible());
  });
}

// Unexpired scrolls come first, then claimable ones, then special ones, and the nearest deadline
// decides among the rest.
MissionList MissionManager::GetScrollMissionDatas() const {
  return Sorted(scrollMissionDatas, [](const MissionData& mission) {
    return std::tuple(mission.IsTimeOut(), !mission.IsReceptible(), !mission.IsSpecialMission(), mission.leftSec);
  });
}

MissionList MissionManager::GetAchievementDatas() const {
  return Sorted(achievementDatas, [](const MissionData& mission) {
    // Ids compare as text, so "AM_10" comes before "AM_5".
    return std::tuple(mission.isCompleted, !mission.IsReceptible(), mission.IsHiddenMission(), mission.id);
  });
}

MissionList MissionManager::GetEventMissionDatas(std::string_view missionType) const {
  MissionList missions = eventMissionDatas;
  std::erase_if(missions, [&](const auto& mission) { return mission->type != missionType; });
  return Sorted(std::move(missions), [](const MissionData& mission) {
    return std::tuple(mission.isCompleted, !mission.IsReceptible(), mission.id);
  });
}

std::shared_ptr<MissionData> MissionManager::GetScrollMissionData(std::string_view uniqueId) const {
  return FindRecord(scrollMissionDatas, &MissionData::uniqueId, uniqueId);
}

// Walks the sorted list, so a claimable special mission wins over an unfinished one, and the
// nearest deadline wins among equals.
std::shared_ptr<MissionData> MissionManager::GetSpecialMissionDataForBanner() const {
  for (const auto& scroll : GetScrollMissionDatas()) {
    if (scroll->IsSpecialMission() && !scroll->IsTimeOut() && !scroll->isCompleted) return scroll;
  }
  return nullptr;
}

// Event missions are left out; their count is held separately.
int MissionManager::GetTotalMissionReceptibleCount() const {
  return dailyMissionReceptibleCount + scrollMissionReceptibleCount + achievementReceptibleCount;
}

int MissionManager::GetReceptibleEventMissionCount(std::string_view missionType) const {
  return CountOf(GetEventMissionDatas(missionType), &MissionData::IsReceptible);
}

int MissionManager::GetCompletedEventMissionCount(std::string_view missionType) const {
  return CountOf(GetEventMissionDatas(missionType), &MissionData::isCompleted);
}

// The insert reports whether the id was new, so a mission that stays claimable over several parses
// enters the list once.
void MissionManager::Announce(const char* group, const std::shared_ptr<MissionData>& mission) {
  if (!mission->IsReceptible()) return;
  const bool isNews = receptibleMissionUniqueIDs.insert(mission->uniqueId).second;
  if (isNews) receptibleMissionDatas[group].push_back(mission);
}

bool MissionManager::IsExistReceptibleMissions() const {
  return std::ranges::any_of(receptibleMissionDatas, [](const auto& group) { return !group.second.empty(); });
}

void MissionManager::OpenGlobalMissionReceptible() {
  if (!GameData::Get().IsCompletedTutorial(kLastChampionshipTutorial)) return;
  if (!MissionFrontEnd::Current().IsTutorialOpen()) StartTask(OpenToastInLobby());
}

// Waits a second, then polls each second until the lobby is free. With the mission popup open it
// gives up, unless acquired scrolls are still queued. The lists are read when the toast opens, so
// results parsed during the wait are included.
Task MissionManager::OpenToastInLobby() {
  co_await Seconds(kToastPollSeconds);
  while (!MissionFrontEnd::Current().IsLobbyFree()) {
    // The mission popup already shows what the toast would say.
    if (acquireMissionDatas.empty() && MissionFrontEnd::Current().IsMissionPopupOpen()) co_return;
    co_await Seconds(kToastPollSeconds);
  }
  MissionFrontEnd::Current().OpenToast(receptibleMissionDatas);
}

void MissionManager::CheckAcquireMissionDisaplay(Callback<> onComplete) {
  onComepleteMissionDisplay = std::move(onComplete);
  ShowNextAcquiredScroll();
}

void MissionManager::ShowNextAcquiredScroll() {
  if (acquireMissionDatas.empty()) {
    // The stored callback is emptied before it runs, so a callback that starts another display can
    // store its own without having it erased afterwards.
    std::exchange(onComepleteMissionDisplay, {})();
    return;
  }
  const auto scroll = acquireMissionDatas.front();
  // Removed before opening, because closing the scroll calls this method again. With two scrolls
  // queued, the second opens when the first closes, and closing the second runs the completion
  // callback.
  acquireMissionDatas.pop_front();
  MissionFrontEnd::Current().OpenScroll(scroll, {this, &MissionManager::ShowNextAcquiredScroll});
}

}  // namespace tambrel
