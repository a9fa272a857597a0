#pragma once

#include "engine/scene/world_state.h"
#include "web/records/mission_payloads.h"

namespace tambrel {

// The player's missions and achievements.
class MissionManager {
 public:
  // PENDING: mission store
  static MissionManager* Instance() { return &WorldState<MissionManager>(); }
  void ParseMissionDatas(const TextMap<P_Mission>& /*missions*/) {}
  void ParseEventMissionDatas(const TextMap<P_Mission>& /*missions*/) {}
  void ParseAchievementDatas(const TextMap<P_Achievement>& /*achievements*/) {}
  bool IsExistReceptibleMissions() const { return false; }
  void OpenGlobalMissionReceptible() {}
};

}  // namespace tambrel
