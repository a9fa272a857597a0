#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/web/state/mission_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

// Owns the player's missions and achievements, announces those whose reward can newly be claimed, and shows newly
// acquired scrolls one after another. It makes itself when first asked for.
class MissionManager : public Component {
  COMPONENT(MissionManager, Component);

 public:
  // The groups of an announcement.
  static constexpr char MISSION[] = "MiSSION";
  static constexpr char ACHIEVEMENT[] = "ACHIEVEMENT";
  static constexpr char EVENT_MISSION[] = "EVENT_MISSION";

  static Ref<MissionManager> Instance();

  // --- Feeding ---
  // A new sign-in: everything may be announced again.
  void InitDatas();
  void ParseMissionDatas(const TextMap<P_Mission>& missions);
  void ParseAchievementDatas(const TextMap<P_Achievement>& achievements);
  void ParseEventMissionDatas(const TextMap<P_Mission>& missions);
  // Queues that scroll to be shown.
  void ParseAcquireMissionData(std::string_view uniqueId);

  // --- Reading; the lists come in the order in which they are shown ---
  MissionList GetDailyMissionDatas() const;
  MissionList GetScrollMissionDatas() const;
  MissionList GetAchievementDatas() const;
  MissionList GetEventMissionDatas(std::string_view missionType) const;
  std::shared_ptr<MissionData> GetScrollMissionData(std::string_view uniqueId) const;
  std::shared_ptr<MissionData> GetSpecialMissionDataForBanner() const;

  int GetDailyMissionReceptibleCount() const { return dailyMissionReceptibleCount; }
  int GetScrollMissionReceptibleCount() const { return scrollMissionReceptibleCount; }
  int GetAchievementReceptibleCount() const { return achievementReceptibleCount; }
  int GetEventMissionReceptibleCount() const { return eventMissionReceptibleCount; }
  // Without event missions.
  int GetTotalMissionReceptibleCount() const;
  int GetReceptibleEventMissionCount(std::string_view missionType) const;
  int GetCompletedEventMissionCount(std::string_view missionType) const;

  // --- Announcing ---
  bool IsExistReceptibleMissions() const;
  // Shows the toast as soon as the lobby is free for it.
  void OpenGlobalMissionReceptible();
  // For a mission whose reward was claimed, so that it can be announced again.
  void RemoveReceptibleMissionData(const std::string& uniqueId) { receptibleMissionUniqueIDs.erase(uniqueId); }
  void ClearReceptibleMissionDatas() { receptibleMissionDatas.clear(); }
  // Shows every queued scroll, and then calls back.
  void CheckAcquireMissionDisaplay(Callback<> onComplete);

  // The deadline at which the daily missions are renewed.
  int dailyMissionLeftSec = 0;
  // The pet to rescue for a scroll mission in the coming run; 0 for none.
  int64_t scrollMissionPetNumber = 0;

 private:
  void OnCreate() override;

  void Announce(const char* group, const std::shared_ptr<MissionData>& mission);
  template <class Payload>
  MissionList ParseGroup(const char* group, const TextMap<Payload>& payloads);
  Task OpenToastInLobby();
  void ShowNextAcquiredScroll();

  // In the server's order.
  MissionList dailyMissionDatas;
  MissionList scrollMissionDatas;
  MissionList achievementDatas;
  MissionList eventMissionDatas;
  // As they stood when the lists arrived.
  int dailyMissionReceptibleCount = 0;
  int scrollMissionReceptibleCount = 0;
  int achievementReceptibleCount = 0;
  int eventMissionReceptibleCount = 0;

  // Already announced since the sign-in.
  std::set<std::string> receptibleMissionUniqueIDs;
  // Waiting to be announced, by group.
  TextMap<MissionList> receptibleMissionDatas;
  std::deque<std::shared_ptr<MissionData>> acquireMissionDatas;
  Callback<> onComepleteMissionDisplay;
};

}  // namespace tambrel
