#pragma once

#include "engine/scene/world_state.h"
#include "web/state/mission_data.h"

namespace tambrel {

// The toast that announces missions whose reward can be claimed.
class UIGlobalMissionReceptible {
 public:
  // PENDING: mission screens
  static UIGlobalMissionReceptible* Instance() { return &WorldState<UIGlobalMissionReceptible>(); }
  void Open(const TextMap<MissionList>& /*missionDatas*/) {}
};

}  // namespace tambrel
